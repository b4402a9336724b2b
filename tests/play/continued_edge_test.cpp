// A saved game the reader accepts at the edge of its limits, continued: whatever play does to it, the
// game's next save reads back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "engine/game_type.h"
#include "engine/saved_games.h"
#include "play/level_setup.h"
#include "play/play_fixture.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "shell/startup.h"
#include "support/temp_dir.h"

using play_test::PlayScreenTest;

TEST_F(PlayScreenTest, AGameContinuedFromTheReadersEdgeSavesAndLoadsAgain) {
    testing_support::TempDir home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    BindTimers();
    UsePuzzle({"crane", "o###a", "ruled"});
    Puzzle.GameType = kClassicGame;
    Puzzle.Level = 100;
    Puzzle.BonusWords = 1;
    Puzzle.BonusState = {1, -10'000'000};  // the bonus pool at its lowest
    Puzzle.Score = 100'000'000;            // and the score at its ceiling
    Puzzle.LevelScore = 1'000'000;
    ASSERT_TRUE(SaveGame(Puzzle, kTrue));
    LoadGame(Puzzle);
    ASSERT_TRUE(IsSet(SavedGameValid)) << "the reader accepts the record at its edge";

    Continue_on_Level();
    Step(120'000);  // two minutes of the bonus timer: a bonus period ends
    Place("crane", 0, 0);
    ASSERT_FALSE(IsSet(W("crane").InList)) << "the word was placed and scored";
    ASSERT_TRUE(SaveGame(Puzzle, kTrue));
    SavedGameValid = kFalse;
    LoadGame(Puzzle);
    EXPECT_TRUE(IsSet(SavedGameValid)) << "the game's own save reads back";
    EXPECT_EQ(Puzzle.Score, 100'000'000);
    EXPECT_EQ(Puzzle.BonusState[1], -10'000'000);

    Timers().tmrForm_Buttons.SetEnabled(false);
    Timers().tmrForm_Scrollbars.SetEnabled(false);
    unsetenv("XDG_DATA_HOME");
}

// The record keeps cells: a continued game shows its placed words over them, and the pointer finds them.
TEST_F(PlayScreenTest, AContinuedGamesPlacedWordsAreWhereThePointerLooks) {
    testing_support::TempDir home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    BindTimers();
    UsePuzzle({"crane", "o###a", "ruled"});
    Puzzle.GameType = kClassicGame;
    Place("crane", 0, 0);
    Place("ruled", 0, 2);
    ASSERT_TRUE(SaveGame(Puzzle, kTrue));
    WordViews.fill(WordView{});  // as in a new session: no view of the words left
    LoadGame(Puzzle);
    ASSERT_TRUE(IsSet(SavedGameValid));

    Continue_on_Level();
    EXPECT_EQ(std::tuple(V("ruled").X, V("ruled").Y, V("ruled").Width),
              std::tuple(CellX(0), CellY(2), 5 * 23));
    const int score = Puzzle.Score;
    PickFromBoard("ruled");
    ASSERT_TRUE(IsSet(W("ruled").Carried)) << "picked where it lies";
    DropInCell(0, 2);
    EXPECT_FALSE(IsSet(Puzzle.Dragging));
    EXPECT_EQ(Puzzle.Score, score) << "back into its own slot, free";

    Timers().tmrForm_Buttons.SetEnabled(false);
    Timers().tmrForm_Scrollbars.SetEnabled(false);
    unsetenv("XDG_DATA_HOME");
}
