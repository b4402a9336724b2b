#include "shell/define_word.h"

#include <ostream>

#include "engine/meanings_reader.h"
#include "base/win1252.h"
#include "render/fonts.h"
#include "dialogs/meaning_bubble_picture.h"

int PrintMeaning(std::string_view word, std::ostream& out, std::ostream& err) {
    MeaningsReader reader(MeaningsFilePath());
    const MeaningLookup lookup = reader.Lookup(word);
    if (lookup.Status != MeaningStatus::Found) {
        err << "korvane: " << word << ": " << MissingMeaningReason(lookup.Status) << '\n';
        return 1;
    }
    LoadFontWidths("font14.ini", 0);
    const MeaningText text = MeaningBubbleText(lookup);
    const auto utf8 = [](std::string_view line) { return platform::Win1252ToUtf8(line); };
    out << utf8(text.Word);
    if (!text.PartOfSpeech.empty()) out << " (" << utf8(text.PartOfSpeech) << ')';
    out << '\n';
    for (const std::string& line : text.Lines) out << "  " << utf8(line) << '\n';
    out << "  Source: " << utf8(text.Source) << '\n';
    return 0;
}
