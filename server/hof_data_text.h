#pragma once
// The text the game downloads: 15 classic entries, then 15 timed ones, best first, six CR LF lines each
// (name padded to 20 characters, score, level, game type, upload date, an empty line). The game reads the
// first three lines of an entry and needs exactly 30 entries, so missing ones are sent blank.
#include <string>
#include <vector>

#include "hof_result.h"

inline constexpr int kHofTableEntries = 15;

std::string FormatHofData(const std::vector<HofResult>& classic, const std::vector<HofResult>& timed);
