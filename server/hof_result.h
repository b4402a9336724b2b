#pragma once
// One result in the Internet hall of fame, as uploaded by the game and kept by the server.
#include <cstdint>
#include <string>

inline constexpr int kClassicGame = 0;
inline constexpr int kTimedGame = 1;

struct HofResult {
    std::string name;  // the game's Windows-1252 text, trimmed, 1..20 characters
    int32_t score = 0;
    int32_t level = 0;
    int gameType = kClassicGame;
    int64_t uploadedAt = 0;  // seconds since 1970, UTC
};
