#include "shell/define_word.h"

#include <algorithm>
#include <ostream>

#include "base/win1252.h"
#include "dialogs/meaning_bubble_picture.h"
#include "engine/meanings_reader.h"
#include "render/fonts.h"

namespace {

// Windows-1252 bytes that are no character: C0 controls, DEL and the five unassigned codes (which would
// reach a terminal as C1 controls).
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// A damaged or hostile meanings.dat must not steer the terminal: only printable text goes out.
std::string PrintableUtf8(std::string_view text) {
    std::string printable(text);
    std::erase_if(printable, [](char c) { return IsControl(static_cast<unsigned char>(c)); });
    return base::Win1252ToUtf8(printable);
}

}  // namespace

int PrintMeaning(std::string_view word, std::ostream& out, std::ostream& err) {
    MeaningsReader reader(MeaningsFilePath());
    const MeaningLookup lookup = reader.Lookup(word);
    if (lookup.Status != MeaningStatus::Found) {
        err << "korvane: " << word << ": " << MissingMeaningReason(lookup.Status) << '\n';
        return 1;
    }
    LoadFontWidths("font14.ini", 0);
    const MeaningText text = MeaningBubbleText(lookup);
    out << PrintableUtf8(text.Word);
    if (!text.PartOfSpeech.empty()) out << " (" << PrintableUtf8(text.PartOfSpeech) << ')';
    out << '\n';
    for (const std::string& line : text.Lines) out << "  " << PrintableUtf8(line) << '\n';
    out << "  Source: " << PrintableUtf8(text.Source) << '\n';
    return 0;
}
