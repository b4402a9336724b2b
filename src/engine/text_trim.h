#pragma once
// The one trim of the game's texts: file fields padded with spaces, names, table lines.
#include <string>
#include <string_view>

// The text without the given blank characters at either end.
inline std::string Trim(std::string_view text, std::string_view blanks = " ") {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}
