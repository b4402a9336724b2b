/*
 * Lays out a meaning lookup as bubble lines. Texts go from UTF-8 to Windows-1252, senses are split
 * into words and wrapped greedily against the caller's width function, and a paragraph longer than
 * kMeaningLines is cut to end in an ellipsis. LayOutMeaning calls the width function once for
 * every candidate line it tries.
 */
#include "engine/meaning_text.h"

#include "base/win1252.h"

namespace {

constexpr std::string_view kEllipsis = "...";

// Splits on single spaces and drops the empty pieces from runs of spaces and from either end, so
// "a  b " gives "a" and "b".
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t space = text.find(' ', at);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// Greedy wrapping; a word wider than the line is broken where it reaches the edge.
std::vector<std::string> Wrap(std::string_view text, const TextWidth& width, int maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    for (std::string word : Words(text)) {
        const std::string joined = line.empty() ? word : line + ' ' + word;
        if (width(joined) <= maxWidth) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // Breaking stops at one character even when that character alone is wider than maxWidth,
        // so the loop always ends; the piece left over starts the next line.
        while (width(word) > maxWidth && word.size() > 1) {
            std::size_t fits = 1;
            while (fits < word.size() && width(word.substr(0, fits + 1)) <= maxWidth) ++fits;
            lines.push_back(word.substr(0, fits));
            word.erase(0, fits);
        }
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The last line of a cut paragraph ends in "..." within the width.
void MarkCut(std::string& line, const TextWidth& width, int maxWidth) {
    while (!line.empty() && width(line + std::string(kEllipsis)) > maxWidth) line.pop_back();
    while (!line.empty() && line.back() == ' ') line.pop_back();
    line += kEllipsis;
}

}  // namespace

std::string_view MissingMeaningReason(MeaningStatus status) {
    switch (status) {
        case MeaningStatus::Found:
            return {};
        case MeaningStatus::NoMeaning:
            return "No meaning is known for this word.";
        case MeaningStatus::UnknownWord:
            return "This word is not in the word list.";
        case MeaningStatus::Unavailable:
            break;
    }
    return "Meanings are not available.";
}

MeaningText LayOutMeaning(const MeaningLookup& lookup, const TextWidth& width, int maxWidth) {
    const auto text = [](std::string_view utf8) { return base::Utf8ToWin1252(utf8, '?'); };
    MeaningText shown;
    shown.Word = text(lookup.Meaning.Word);
    if (lookup.Status != MeaningStatus::Found) {
        shown.Lines = Wrap(MissingMeaningReason(lookup.Status), width, maxWidth);
        return shown;
    }
    const WordMeaning& meaning = lookup.Meaning;
    shown.PartOfSpeech = text(meaning.PartOfSpeech);
    shown.Source = text(MeaningSourceName(meaning.Source));
    const std::string label = meaning.BaseWord.empty() ? "" : "from " + text(meaning.BaseWord) + ": ";
    // Only the first two senses are ever shown, and numbering is used only when there is a second.
    const bool numbered = meaning.Senses.size() > 1;
    std::vector<std::string> first =
        Wrap(label + (numbered ? "1. " : "") + text(meaning.Senses[0]), width, maxWidth);
    if (numbered) {
        const std::vector<std::string> second = Wrap("2. " + text(meaning.Senses[1]), width, maxWidth);
        // Both senses are shown, numbered, only when together they fit in kMeaningLines. For
        // example, two lines plus two lines is four, more than three, so the first sense is
        // wrapped again without its "1. " and shown alone.
        if (first.size() + second.size() <= static_cast<std::size_t>(kMeaningLines)) {
            shown.Lines = first;
            shown.Lines.insert(shown.Lines.end(), second.begin(), second.end());
            return shown;
        }
        first = Wrap(label + text(meaning.Senses[0]), width, maxWidth);
    }
    if (first.size() > static_cast<std::size_t>(kMeaningLines)) {
        first.resize(kMeaningLines);
        MarkCut(first.back(), width, maxWidth);
    }
    shown.Lines = first;
    return shown;
}
