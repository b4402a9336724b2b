/*
 * Builds the history line of a just-finished level from the puzzle, the play tally and the clock.
 * It appends that line to the history file unless the game is a practice daily.
 */
#include "shell/history_recording.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "engine/game_type.h"
#include "engine/puzzle.h"
#include "play/play_state.h"
#include "session/game_session.h"

namespace {

// Any game type not listed, unknown values included, is recorded as Classic.
HistoryGame HistoryGameOf(int32_t gameType) {
    if (gameType == kTimedGame) return HistoryGame::Timed;
    if (gameType == kSingleGame) return HistoryGame::Single;
    if (gameType == kDailyGame) return HistoryGame::Daily;
    return HistoryGame::Classic;
}

}  // namespace

HistoryLine FinishedLevelLine(int32_t timeBonus, int64_t now) {
    HistoryLine line;
    line.Finished = now;
    line.Game = HistoryGameOf(Puzzle.GameType);
    line.Level = std::max(Puzzle.Level, 1);
    line.Score = Puzzle.Score;
    line.LevelScore = Puzzle.LevelScore + timeBonus;
    line.Moves = std::max(PlayClicks - Tally.StartClicks, 0);
    line.Seconds =
        static_cast<int32_t>(std::lround(std::max(base::CurrentClock().NowMs() - Tally.StartMs, 0.0) / 1000));
    line.Hints = Puzzle.HelpLetters;
    line.BonusWords = Puzzle.BonusState[0];
    if (PlaysPuzzleCode(Puzzle.GameType)) line.Code = Game().Identity.Code;
    return line;
}

HistoryLine RecordFinishedLevel(int32_t timeBonus) {
    const HistoryLine line = FinishedLevelLine(timeBonus, base::CurrentClock().UtcSeconds());
    if (!(Puzzle.GameType == kDailyGame && Game().Identity.Practice)) AppendHistoryLine(HistoryPath(), line);
    return line;
}
