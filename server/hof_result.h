#pragma once
// One result in the Internet hall of fame, as uploaded by the game and kept by the server.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "halloffame/hof_protocol.h"

using hof_protocol::kClassicGame;
using hof_protocol::kTimedGame;

struct HofResult {
    std::string name;  // the game's Windows-1252 text, trimmed, 1..20 characters
    int32_t score = 0;
    int32_t level = 0;
    int gameType = kClassicGame;
    int64_t uploadedAt = 0;  // seconds since 1970, UTC
};

// Both tables, indexed by game type, each best first.
using HofTables = std::array<std::vector<HofResult>, hof_protocol::kGameTypes>;
