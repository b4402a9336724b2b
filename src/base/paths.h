#pragma once
// Where the game finds its files on Linux.
//  - read-only content (images/, music/, levels.dat, plcache.dat): beside the executable in the build
//    tree, or <prefix>/share/korvane once installed;
//  - writable files (saved games, hall of fame): $XDG_DATA_HOME/korvane;
//  - settings: $XDG_CONFIG_HOME/korvane.
#include <filesystem>

namespace base {

std::filesystem::path ProgramDataDir();
// Tests and tools point the game at a content folder of their choice.
void SetProgramDataDir(const std::filesystem::path& dir);

std::filesystem::path UserDataDir();
std::filesystem::path ConfigDir();

// The game names data files with backslashes relative to its folder ("\images\game\chrboxes.bmp").
std::filesystem::path DataFile(std::string_view relative);

}  // namespace base
