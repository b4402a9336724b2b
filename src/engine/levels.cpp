/*
 * Converts between levels.dat's 198-byte records and LevelRecord. Each record holds twelve
 * little-endian 32-bit numbers, which take 48 bytes, and three 50-byte hint texts padded with
 * spaces. LoadLevelsFrom reads exactly 100 records, decodes and checks each one, trims the hints,
 * and fills the caller's table only when every record passes. UseLevelParameters then copies one
 * record onto the puzzle model.
 */
#include "engine/levels.h"

#include <optional>
#include <vector>

#include "base/answering.h"
#include "base/little_endian.h"
#include "base/paths.h"
#include "base/read_file.h"
#include "engine/puzzle.h"
#include "engine/text_trim.h"

namespace {

// The twelve numbers in file order.
std::array<int32_t*, 12> Fields(LevelRecord& r) {
    // Encode and Decode both walk this list, so its order is the file's byte order.
    return {&r.GridColumns,    &r.GridRows,     &r.MinWordLength,  &r.MaxWordLength,
            &r.MaxAcrossWords, &r.MaxDownWords, &r.FirstAcrossRow, &r.FirstDownColumn,
            &r.TimeMinutes,    &r.TimeSeconds,  &r.HelpLetters,    &r.BonusWords};
}

}  // namespace

void EncodeLevelRecord(const LevelRecord& level, std::span<unsigned char, kLevelRecordSize> out) {
    // Works on a copy because Fields takes a non-const record.
    LevelRecord copy = level;
    int offset = 0;
    for (int32_t* field : Fields(copy)) {
        // A negative value such as -1 is written as its 32-bit two's-complement bytes; Decode
        // casts it back.
        base::WriteLe32(out.data() + offset, static_cast<uint32_t>(*field));
        offset += 4;
    }
    for (const std::string& hint : level.Hints) {
        // A hint longer than 50 bytes is cut, and a shorter one is padded with spaces.
        for (int i = 0; i < kLevelHintSize; ++i)
            out[static_cast<std::size_t>(offset + i)] =
                i < static_cast<int>(hint.size())
                    ? static_cast<unsigned char>(hint[static_cast<std::size_t>(i)])
                    : ' ';
        offset += kLevelHintSize;
    }
}

LevelRecord DecodeLevelRecord(std::span<const unsigned char, kLevelRecordSize> in) {
    LevelRecord level;
    int offset = 0;
    for (int32_t* field : Fields(level)) {
        *field = static_cast<int32_t>(base::ReadLe32(in.data() + offset));
        offset += 4;
    }
    for (std::string& hint : level.Hints) {
        // The padding is kept here; LoadLevelsFrom trims it after every record has passed.
        hint.assign(reinterpret_cast<const char*>(in.data() + offset), kLevelHintSize);
        offset += kLevelHintSize;
    }
    return level;
}

std::string CheckLevelRecord(const LevelRecord& r) {
    auto within = [](int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; };
    if (!within(r.GridColumns, 3, 15) || !within(r.GridRows, 3, 15)) return "grid size outside 3..15";
    if (!within(r.MinWordLength, 2, 12) || !within(r.MaxWordLength, 2, 12))
        return "word length outside 2..12";
    if (r.MinWordLength > r.MaxWordLength) return "minimum word length above the maximum";
    // A word limit of -1 is accepted; anything lower is rejected.
    if (r.MaxAcrossWords < -1 || r.MaxDownWords < -1) return "negative word limit";
    if (!within(r.FirstAcrossRow, 0, 1) || !within(r.FirstDownColumn, 0, 1))
        return "first row or column not 0/1";
    if (!within(r.TimeMinutes, 0, 59) || !within(r.TimeSeconds, 0, 59)) return "time outside 00:00..59:59";
    // 225 is the cell count of the largest grid, 15 by 15.
    if (!within(r.HelpLetters, 0, 225) || !within(r.BonusWords, 0, 225)) return "help letters or bonus words";
    return {};
}

bool LoadLevelsFrom(const std::string& path, LevelTable& table) {
    // Cleared first, so every failing return below leaves the caller's table empty.
    table = {};
    constexpr auto kFileSize = static_cast<std::size_t>(kLevelCount * kLevelRecordSize);
    // The file must hold exactly 100 × 198 = 19800 bytes.
    const std::optional<std::string> file = base::ReadWholeFile(path, kFileSize);
    if (!file || file->size() != kFileSize) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file->data());
    // Records are decoded into a local table, so a bad record halfway through never leaves a
    // half-filled result.
    LevelTable read{};
    for (int n = 1; n <= kLevelCount; ++n) {
        std::span<const unsigned char, kLevelRecordSize> record(
            bytes + static_cast<std::size_t>((n - 1) * kLevelRecordSize), kLevelRecordSize);
        // Record n sits at byte (n-1)*198; table index 0 stays default.
        read[static_cast<std::size_t>(n)] = DecodeLevelRecord(record);
        if (!CheckLevelRecord(read[static_cast<std::size_t>(n)]).empty()) return false;
        // Every 20 records the window is kept answering during the load.
        if (n % 20 == 0) base::KeepWindowAnswering();
    }
    for (auto& level : read)
        for (std::string& hint : level.Hints) hint = Trim(hint);
    table = read;
    return true;
}

void UseLevelParameters(PuzzleModel& model, const LevelRecord& level) {
    model.GridColumns = level.GridColumns;
    model.GridRows = level.GridRows;
    model.MinWordLength = level.MinWordLength;
    model.MaxWordLength = level.MaxWordLength;
    model.MaxAcrossWords = level.MaxAcrossWords;
    model.MaxDownWords = level.MaxDownWords;
    model.FirstAcrossRow = level.FirstAcrossRow;
    model.FirstDownColumn = level.FirstDownColumn;
    model.TimeMinutes = level.TimeMinutes;
    model.TimeSeconds = level.TimeSeconds;
    model.HelpLetters = level.HelpLetters;
    model.BonusWords = level.BonusWords;
    model.LevelHint1 = level.Hints[0];
    model.LevelHint2 = level.Hints[1];
    model.LevelHint3 = level.Hints[2];
}

bool LoadLevels(LevelTable& table) { return LoadLevelsFrom(base::DataFile("levels.dat").string(), table); }
