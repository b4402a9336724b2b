#pragma once
// The local hall of fame: the best 15 results of the classic and of the timed game, kept in hof.dat in the
// player's data folder (30 fixed records of 40 bytes, classic table first, best entry first).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kHofTables = 2;  // 0 classic, 1 timed
constexpr int kHofPlaces = 15;
constexpr int kHofNameLength = 20;
constexpr int kHofTagLength = 12;
constexpr int kHofRecordSize = kHofNameLength + 4 + 4 + kHofTagLength;
constexpr int kHofFileSize = kHofTables * kHofPlaces * kHofRecordSize;

template <std::size_t N>
constexpr std::array<char, N> Blanks() {
    std::array<char, N> text{};
    text.fill(' ');
    return text;
}

// Name and Tag are Windows-1252 text padded with spaces; their bytes are kept exactly. A default entry is
// blank: name and tag of spaces, level and score 0.
struct HallOfFameEntry {
    std::array<char, kHofNameLength> Name = Blanks<kHofNameLength>();
    int32_t Level = 0;
    int32_t Score = 0;
    std::array<char, kHofTagLength> Tag = Blanks<kHofTagLength>();
};
using HallOfFameTable = std::array<HallOfFameEntry, kHofPlaces>;
using HallOfFameTables = std::array<HallOfFameTable, kHofTables>;

struct LocalHallOfFameState {
    HallOfFameTables LocalHallOfFame{};
    // The name the player typed last.
    std::string HallOfFameName;
    // hof.dat was there but unusable: it is kept until the tables change, so a damaged file is never
    // replaced by empty tables at exit.
    bool KeepFileUntilChanged = false;
};

void SetEntryName(HallOfFameEntry& entry, std::string_view name);
// The name without leading and trailing blanks.
std::string TrimmedEntryName(const HallOfFameEntry& entry);

// The 1200 bytes of hof.dat for the tables.
std::string EncodeHallOfFame(const HallOfFameTables& tables);
// Reads whole records; records missing from a short file are blank entries. False (tables left blank)
// when the bytes are not a whole number of records up to 30.
bool DecodeHallOfFame(std::string_view bytes, HallOfFameTables& tables);

// Reads hof.dat from the player's data folder; a missing or damaged file gives blank tables.
void LoadHallOfFame(LocalHallOfFameState& hof);
// Writes hof.dat (atomically). False when it could not be written; the old file is then untouched.
bool SaveHallOfFame(const LocalHallOfFameState& hof);

// Whether score would enter the table of gameType (0 classic, 1 timed; single games never do).
bool QualifiesForHallOfFame(const LocalHallOfFameState& hof, int32_t gameType, int32_t score);
// Puts HallOfFameName, level and score into the table of gameType, above an equal score. Returns the
// place taken, or -1 when the score does not enter.
int InsertIntoHallOfFame(LocalHallOfFameState& hof, int32_t gameType, int32_t level, int32_t score);
class Random;
// Fills both tables with default entries (classic first, each from the bottom up) and saves them.
void ResetHallOfFame(LocalHallOfFameState& hof, Random& random);
