#pragma once
// How a meaning reads in the bubble and on the command line: the word, its part of speech, up to three
// lines of meaning wrapped to a width, and where it came from. Texts are Windows-1252 like the fonts; a
// character they cannot hold becomes "?".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meanings_reader.h"

constexpr int kMeaningLines = 3;

struct MeaningText {
    std::string Word;
    std::string PartOfSpeech;        // empty when there is no meaning or the dictionary gives none
    std::vector<std::string> Lines;  // 1..kMeaningLines
    std::string Source;              // "WordNet 3.0", "GCIDE"; empty without a meaning
};

using TextWidth = std::function<int(std::string_view)>;

MeaningText LayOutMeaning(const MeaningLookup& lookup, const TextWidth& width, int maxWidth);
// The one-line reason a lookup has no meaning to show, or empty when it has one.
std::string_view MissingMeaningReason(MeaningStatus status);
