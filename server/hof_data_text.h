#pragma once
// The text the game downloads: 15 classic entries, then 15 timed ones, best first, six CR LF lines each
// (name padded to 20 characters, score, level, game type, upload date, an empty line). The game reads the
// first three lines of an entry and needs exactly 30 entries, so missing ones are sent blank.
#include <cstdint>
#include <string>

#include "hof_result.h"

std::string FormatHofData(const HofTables& tables);

// YYYY-MM-DD of a time in seconds since 1970, UTC.
std::string UtcDate(int64_t secondsSince1970);
