#pragma once
// `korvane --define WORD`: the word's meaning as the bubble shows it, with its source.
#include <iosfwd>
#include <string_view>

// Prints the meaning on out and returns 0, or a one-line reason on err and returns 1 (a word the list does
// not hold, a word without meaning, or no meanings file).
int PrintMeaning(std::string_view word, std::ostream& out, std::ostream& err);
