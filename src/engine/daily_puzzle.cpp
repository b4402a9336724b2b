#include "engine/daily_puzzle.h"

#include "base/utc_time.h"
#include "engine/word_list_hash.h"

namespace {

// splitmix64's finaliser: every bit of the date and the list reaches every bit of the seed.
uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

PuzzleParameters DailyParameters(int64_t day, uint64_t wordListHash) {
    std::string listBytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        listBytes[static_cast<std::size_t>(i)] = static_cast<char>(wordListHash >> (8 * i));
    const uint64_t hash = Mix(Fnv1a64("korvane daily " + base::FormatUtcDate(day), Fnv1a64(listBytes)));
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
