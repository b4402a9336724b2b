#pragma once
// What one dictionary says a word means, before it goes into meanings.dat.
#include <string>
#include <string_view>
#include <vector>

namespace meanings {

struct Definition {
    std::string PartOfSpeech;
    std::vector<std::string> Senses;  // at most kMaxSenses, each at most kMaxSenseLength characters
};

constexpr std::size_t kMaxSenses = 2;
// The bubble shows three lines of about forty characters.
constexpr std::size_t kMaxSenseLength = 110;

// A sense cut to kMaxSenseLength: at the last "; " that fits, else at a space with "..." after it.
std::string ShortSense(std::string_view text);
// Runs of white space become one space; none at either end.
std::string CollapseSpaces(std::string_view text);

}  // namespace meanings
