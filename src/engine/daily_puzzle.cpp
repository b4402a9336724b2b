/*
 * Derives the daily crossword's parameters from a hash of the formatted date and the word-list
 * hash. The size and word limits are fixed. The hash's top two bits choose the first across row
 * and first down column, and the rest of it, reduced modulo kPuzzleSeedLimit, gives the seed.
 */
#include "engine/daily_puzzle.h"

#include "base/utc_time.h"
#include "engine/random.h"
#include "engine/word_list_hash.h"

PuzzleParameters DailyParameters(int64_t day, uint64_t wordListHash) {
    std::string listBytes(8, '\0');
    // The word-list hash goes in as eight bytes, lowest byte first. This fixes the byte order so
    // every platform hashes the same bytes.
    for (int i = 0; i < 8; ++i)
        listBytes[static_cast<std::size_t>(i)] = static_cast<char>(wordListHash >> (8 * i));
    // Every bit of the date and the list reaches every bit of the seed.
    const uint64_t hash = MixBits(Fnv1a64("korvane daily " + base::FormatUtcDate(day), Fnv1a64(listBytes)));
    PuzzleParameters p;
    p.Rows = 9;
    p.Columns = 11;
    p.MinWordLength = 3;
    p.MaxWordLength = 9;
    p.BonusWords = 2;
    p.HelpLetters = 2;
    p.FirstAcrossRow = static_cast<int32_t>(hash >> 62 & 1);
    p.FirstDownColumn = static_cast<int32_t>(hash >> 63);
    p.Seed = hash % kPuzzleSeedLimit;
    return p;
}
