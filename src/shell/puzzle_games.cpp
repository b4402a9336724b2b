#include "shell/puzzle_games.h"

#include <chrono>
#include <optional>
#include <random>

#include "base/clock.h"
#include "base/utc_time.h"
#include "engine/daily_puzzle.h"
#include "engine/daily_result.h"
#include "engine/game_type.h"
#include "engine/history_file.h"
#include "engine/random.h"
#include "engine/saved_games.h"
#include "engine/saved_puzzle_tag.h"
#include "play/level_setup.h"
#include "session/game_session.h"

namespace {

uint64_t FreshBits() {
    std::random_device device;
    const uint64_t entropy = (static_cast<uint64_t>(device()) << 32) ^ device();
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Mixed so that the clock's low bits reach the whole value.
    return MixBits(entropy ^ MixBits(static_cast<uint64_t>(ticks)));
}

bool TodaysResultIn(const std::string& code) {
    return HistoryHasDaily(HistoryPath(), code, base::CurrentClock().UtcSeconds());
}

void StartPuzzle(const PuzzleIdentity& identity) {
    Game().Identity = identity;
    Puzzle.Score = 0;
    Start_New_Level();
}

int64_t ClampedDay(int64_t day) {
    return day < kFirstDailyDay ? kFirstDailyDay : (day > kLastDailyDay ? kLastDailyDay : day);
}

}  // namespace

PuzzleParameters FreshPuzzle(int32_t rows, int32_t columns, int32_t minimum, int32_t maximum, int32_t bonus,
                             int32_t help) {
    const uint64_t bits = FreshBits();
    PuzzleParameters p{rows, columns, minimum, maximum, bonus, help};
    p.FirstAcrossRow = static_cast<int32_t>(bits >> 62 & 1);
    p.FirstDownColumn = static_cast<int32_t>(bits >> 63);
    p.Seed = bits % kPuzzleSeedLimit;
    return p;
}

void StartSingleGame(const PuzzleParameters& parameters) {
    PuzzleIdentity identity;
    identity.Code = EncodePuzzleCode(parameters);
    identity.Parameters = parameters;
    StartPuzzle(identity);
}

int64_t GameToday() { return ClampedDay(base::UtcDay(base::CurrentClock().UtcSeconds())); }

void StartTodaysDaily() {
    PuzzleIdentity identity;
    identity.Day = GameToday();
    identity.Parameters = DailyParameters(identity.Day, GameWordList().Hash);
    identity.Code = EncodePuzzleCode(identity.Parameters);
    identity.Practice = !DailyAttemptCounts(identity.Day, identity.Day, TodaysResultIn(identity.Code));
    StartPuzzle(identity);
}

bool SaveCurrentGame(Flag valid) {
    const bool saved = SaveGame(Puzzle, valid);
    if (!IsSet(valid) || !PlaysPuzzleCode(Puzzle.GameType) || Game().Identity.Code.empty()) return saved;
    const PuzzleIdentity& identity = Game().Identity;
    SavedPuzzleTag tag{identity.Code, std::nullopt, identity.Practice};
    if (Puzzle.GameType == kDailyGame) tag.Day = identity.Day;
    return WriteSavedPuzzleTag(Puzzle.GameType, tag) && saved;
}

void LoadCurrentGame() {
    LoadGame(Puzzle);
    if (!IsSet(SavedGameValid) || !PlaysPuzzleCode(Puzzle.GameType)) return;
    PuzzleIdentity identity;
    const std::optional<SavedPuzzleTag> tag = ReadSavedPuzzleTag(Puzzle.GameType);
    if (tag) {
        identity.Code = tag->Code;
        DecodePuzzleCode(tag->Code, identity.Parameters);
    }
    if (Puzzle.GameType == kDailyGame) {
        // Without its tag a daily's date is unknown: it can only be practice.
        identity.Day = tag && tag->Day ? *tag->Day : 0;
        identity.Practice = !tag || !tag->Day || tag->Practice ||
                            !DailyAttemptCounts(identity.Day, GameToday(), TodaysResultIn(identity.Code));
    }
    Game().Identity = identity;
}
