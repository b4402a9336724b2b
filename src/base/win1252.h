#pragma once
// The game's texts, files and fonts are Windows-1252; SDL speaks UTF-8.
#include <string>
#include <string_view>

namespace platform {

// Characters that Windows-1252 cannot hold are dropped, or become `replacement` when one is given.
std::string Utf8ToWin1252(std::string_view utf8, char replacement = 0);
std::string Win1252ToUtf8(std::string_view text);
// Appends a code point of the Basic Multilingual Plane (below 0x10000) as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace platform
