#pragma once
// The level table: 100 fixed parameter records, one per level of the classic and timed games, read from
// levels.dat beside the program.
#include <array>
#include <cstdint>
#include <span>
#include <string>

constexpr int kLevelCount = 100;
constexpr int kLevelRecordSize = 198;
constexpr int kLevelHintSize = 50;

struct LevelRecord {
    int32_t GridColumns = 0;
    int32_t GridRows = 0;
    int32_t MinWordLength = 0;
    int32_t MaxWordLength = 0;
    int32_t MaxAcrossWords = 0;
    int32_t MaxDownWords = 0;
    int32_t FirstAcrossRow = 0;
    int32_t FirstDownColumn = 0;
    int32_t TimeMinutes = 0;
    int32_t TimeSeconds = 0;
    int32_t HelpLetters = 0;
    int32_t BonusWords = 0;
    // Windows-1252 hint lines, the padding spaces trimmed.
    std::array<std::string, 3> Hints;
};

// Levels[1..100]; index 0 stays empty. The game session owns the game's table.
using LevelTable = std::array<LevelRecord, kLevelCount + 1>;

// Reads levels.dat into table. A missing, wrongly sized or implausible file leaves the table empty and
// returns false; the game then refuses classic and timed games with a message.
bool LoadLevels(LevelTable& table);
bool LoadLevelsFrom(const std::string& path, LevelTable& table);

struct PuzzleModel;
// Copies a level's twelve parameters and its hint lines into the puzzle model.
void UseLevelParameters(PuzzleModel& model, const LevelRecord& level);

// One record in the file's byte layout (little-endian integers, texts padded with spaces to 50 bytes).
void EncodeLevelRecord(const LevelRecord& level, std::span<unsigned char, kLevelRecordSize> out);
LevelRecord DecodeLevelRecord(std::span<const unsigned char, kLevelRecordSize> in);
// Whether the generator and the screen can play it: grid 3..15, lengths 2..12, first row and column 0 or
// 1, time below an hour, counts not negative. Empty text when fine, else what is wrong.
std::string CheckLevelRecord(const LevelRecord& level);
