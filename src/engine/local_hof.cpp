/*
 * Keeps the local hall of fame: fixed tables of name, level, score and tag entries, stored as
 * fixed-size records in hof.dat in the user data folder. LoadHallOfFame decodes the file. When the
 * file exists but cannot be decoded, the tables are blanked and KeepFileUntilChanged stops
 * SaveHallOfFame from overwriting that file. An insertion or a reset clears the guard.
 * InsertIntoHallOfFame puts a score above the first entry it equals or beats, and ResetHallOfFame
 * fills the tables with made-up entries and saves.
 */
#include "engine/local_hof.h"

#include <algorithm>
#include <optional>

#include "base/atomic_file.h"
#include "base/paths.h"
#include "base/read_file.h"
#include "engine/random.h"
#include "engine/saved_games.h"
#include "engine/text_trim.h"

namespace {

// Index 0 goes only to the top place of each reset table; the other places draw from the rest.
constexpr std::array<const char*, 10> kDefaultNames{"Varnok",  "Selbrin", "Ravosk",  "Quennel", "Morvath",
                                                    "Ilsberg", "Halvren", "Pellwyn", "Brisko",  "Fennic"};

std::filesystem::path HallOfFamePath() { return base::UserDataDir() / "hof.dat"; }

template <std::size_t N>
void FillPadded(std::array<char, N>& field, std::string_view text) {
    // Pads with spaces to the field's full width, and silently cuts a longer name.
    field.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), N), field.begin());
}

template <std::size_t N>
std::string_view View(const std::array<char, N>& field) {
    // The whole field, padding included; no terminator is needed because the size is fixed.
    return {field.data(), N};
}

// Any change to the tables lifts the guard, so the next save writes the file.
void ChangeTables(LocalHallOfFameState& hof) { hof.KeepFileUntilChanged = false; }

}  // namespace

void SetEntryName(HallOfFameEntry& entry, std::string_view name) { FillPadded(entry.Name, name); }

std::string TrimmedEntryName(const HallOfFameEntry& entry) { return Trim(View(entry.Name)); }

std::string EncodeHallOfFame(const HallOfFameTables& tables) {
    RecordWriter out;
    out.Bytes.reserve(kHofFileSize);
    for (const HallOfFameTable& table : tables) {
        for (const HallOfFameEntry& entry : table) {
            out.Text(View(entry.Name));
            out.Int32(entry.Level);
            out.Int32(entry.Score);
            out.Text(View(entry.Tag));
        }
    }
    return out.Bytes;
}

bool DecodeHallOfFame(std::string_view bytes, HallOfFameTables& tables) {
    for (HallOfFameTable& table : tables) table.fill(HallOfFameEntry{});
    // The size must be a whole number of records and no more than a full file, so an empty file
    // decodes to blank tables.
    if (bytes.size() % kHofRecordSize != 0 || bytes.size() > kHofFileSize) return false;
    RecordReader in{bytes};
    for (HallOfFameTable& table : tables) {
        for (HallOfFameEntry& entry : table) {
            if (in.Offset == bytes.size()) return true;  // a short file: the rest stay blank
            FillPadded(entry.Name, in.Text(kHofNameLength));
            entry.Level = in.Int32();
            entry.Score = in.Int32();
            FillPadded(entry.Tag, in.Text(kHofTagLength));
        }
    }
    return true;
}

void LoadHallOfFame(LocalHallOfFameState& hof) {
    const std::filesystem::path path = HallOfFamePath();
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    const std::optional<std::string> bytes = base::ReadWholeFile(path, kHofFileSize);
    const bool ok = bytes && DecodeHallOfFame(*bytes, hof.LocalHallOfFame);
    if (!ok) {
        for (HallOfFameTable& table : hof.LocalHallOfFame) table.fill(HallOfFameEntry{});
    }
    // A file that exists but fails to decode is kept untouched until the tables change; a missing
    // file leaves the guard off, so the next save creates it.
    hof.KeepFileUntilChanged = exists && !ok;
}

bool SaveHallOfFame(const LocalHallOfFameState& hof) {
    // Reports success without writing, so the kept file stays as it was.
    if (hof.KeepFileUntilChanged) return true;
    return base::WriteFileAtomically(HallOfFamePath(), EncodeHallOfFame(hof.LocalHallOfFame));
}

bool QualifiesForHallOfFame(const LocalHallOfFameState& hof, int32_t gameType, int32_t score) {
    if (gameType != 0 && gameType != 1) return false;
    const HallOfFameTable& table = hof.LocalHallOfFame[static_cast<std::size_t>(gameType)];
    // A score equal to an entry's score also qualifies.
    return std::any_of(table.begin(), table.end(),
                       [&](const HallOfFameEntry& e) { return score >= e.Score; });
}

int InsertIntoHallOfFame(LocalHallOfFameState& hof, int32_t gameType, int32_t level, int32_t score) {
    if (gameType != 0 && gameType != 1) return -1;
    HallOfFameTable& table = hof.LocalHallOfFame[static_cast<std::size_t>(gameType)];
    // The first entry whose score is at or below the new one, so a new score goes above equal
    // scores.
    const auto place =
        std::find_if(table.begin(), table.end(), [&](const HallOfFameEntry& e) { return e.Score <= score; });
    if (place == table.end()) return -1;
    // Moves every entry from place down one slot, dropping the last entry.
    std::move_backward(place, table.end() - 1, table.end());
    *place = HallOfFameEntry{};
    SetEntryName(*place, hof.HallOfFameName);
    place->Level = level;
    place->Score = score;
    ChangeTables(hof);
    // The new entry's zero-based place, or -1 when it did not get in.
    return static_cast<int>(place - table.begin());
}

void ResetHallOfFame(LocalHallOfFameState& hof, Random& random) {
    for (int t = 0; t < kHofTables; ++t) {
        HallOfFameTable& table = hof.LocalHallOfFame[static_cast<std::size_t>(t)];
        const bool classic = t == 0;
        for (int k = 0; k < kHofPlaces; ++k) {
            // Fills from the bottom: k = 0 is the last place and the highest k is the top place.
            HallOfFameEntry& entry = table[static_cast<std::size_t>(kHofPlaces - 1 - k)];
            entry = HallOfFameEntry{};
            const std::size_t name =
                (k == kHofPlaces - 1) ? 0 : static_cast<std::size_t>(random.Next() * 9) + 1;
            SetEntryName(entry, kDefaultNames[name]);
            const auto spread = static_cast<int32_t>(random.Next() * 3);
            // Levels rise about 3 per place from 26 (classic) or 25, plus a small random spread.
            entry.Level = spread + static_cast<int32_t>(random.Next() * k / 2) + 3 * k + (classic ? 26 : 25);
            // Each place's base is 400 (classic) or 800 (timed) above the place below it, plus a
            // random part. For example, classic k = 2 starts from 2800.
            entry.Score = classic ? static_cast<int32_t>(random.Next() * 400) + 400 * k + 2000
                                  : static_cast<int32_t>(random.Next() * 800) + 800 * k + 3000;
        }
    }
    ChangeTables(hof);
    // ChangeTables runs first, so the guard cannot block this write.
    SaveHallOfFame(hof);
}
