// The player's history in the running game: a finished level appends its line (a timed level's bonus in
// its level score), a history that cannot be written leaves the level's end as it was, and the statistics
// window opens from the menu and the hall of fame by pointer and keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "base/clock.h"
#include "engine/game_type.h"
#include "engine/history_file.h"
#include "engine/puzzle.h"
#include "halloffame/test_files.h"
#include "play/score_display.h"
#include "render/screen_button_ids.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/keyboard_focus.h"
#include "shell/screen_buttons.h"
#include "shell/shell_fixture.h"
#include "window_kit/button_kinds.h"
#include "window_kit/window_slots.h"

using testing_support::ShellTest;

namespace {

namespace fs = std::filesystem;

constexpr double kOpening = 1500;

class StatisticsTest : public ShellTest {
  protected:
    fs::path History() const { return home_.Path() / "data" / "korvane" / "history.csv"; }
    void SolveLevel() {
        Timers().tmrTime.SetEnabled(false);
        for (int i = 1; i <= Puzzle.WordCount; ++i) Puzzle.Words[static_cast<std::size_t>(i)].InList = kFalse;
        ASSERT_TRUE(Check_Level_Completed());
        window_->Advance(5000);
    }
    std::vector<HistoryLine> Lines() {
        std::vector<HistoryLine> lines;
        ReadHistory(History(), base::CurrentClock().UtcSeconds(),
                    [&](const HistoryLine& line, std::string_view) { lines.push_back(line); });
        return lines;
    }
    void ClickScreenButton(int index) {
        const ButtonEntry& b = ScreenButtons[static_cast<std::size_t>(index)];
        ASSERT_TRUE(IsSet(b.InUse));
        ClickAt(b.X + b.Width / 2, b.Y + b.Height / 2, kOpening);
    }
};

TEST_F(StatisticsTest, AFinishedTimedLevelAppendsItsLineWithTheBonus) {
    StartGame();
    StartNewGame(kTimedGame);
    Puzzle.TimeMinutes = 1;
    Puzzle.TimeSeconds = 10;
    Puzzle.Score = 500;
    Puzzle.LevelScore = 120;
    SolveLevel();
    ASSERT_EQ(CurrentWindow(), WindowKey::LevelCompleted);
    const std::vector<HistoryLine> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Game, HistoryGame::Timed);
    EXPECT_EQ(lines[0].Level, 1);
    EXPECT_EQ(lines[0].Score, 500 + 70 * 5);
    EXPECT_EQ(lines[0].LevelScore, 120 + 70 * 5);
    EXPECT_EQ(lines[0].BonusWords, Puzzle.BonusState[0]);
    EXPECT_GE(lines[0].Seconds, 0);

    ClickWindowButton(kButtonOk, 15000);
    ASSERT_EQ(Puzzle.Level, 2);
    SolveLevel();
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].Level, 2);
}

TEST_F(StatisticsTest, AHistoryThatCannotBeWrittenLeavesTheLevelsEndAlone) {
    fs::create_directories(History());  // a folder where the file should be: every append fails
    StartGame();
    StartNewGame(kClassicGame);
    SolveLevel();
    EXPECT_EQ(CurrentWindow(), WindowKey::LevelCompleted);
    ClickWindowButton(kButtonOk, 15000);
    EXPECT_EQ(Puzzle.Level, 2);
    EXPECT_TRUE(fs::is_directory(History()));
}

TEST_F(StatisticsTest, TheWindowOpensFromTheMenuAndTheHallOfFame) {
    StartGame();
    ASSERT_TRUE(InMenu);
    ClickScreenButton(kMenuStatistics);
    EXPECT_EQ(CurrentWindow(), WindowKey::Statistics);
    ClickWindowButton(kButtonClose);
    EXPECT_FALSE(AnyWindowOpen());

    // By keys: Shift+Tab from the first stop (the first game) wraps to Exit, then climbs the right column
    // past Credits and Hall of Fame to Statistics at its top.
    testing_support::WriteBytes(
        History(), std::string(kHistoryHeader) + "\n2026-01-10T10:00:00Z,classic,1,120,120,14,95,3,1,\n");
    window_->Key(SDLK_TAB, 0);
    window_->Advance(300);
    for (int k = 0; k < 4; ++k) {
        window_->Key(SDLK_TAB, KMOD_LSHIFT);
        window_->Advance(300);
    }
    ASSERT_EQ(KeyboardFocusCurrent().part, FocusPart::ScreenButton);
    ASSERT_EQ(KeyboardFocusCurrent().index, kMenuStatistics);
    window_->Key(SDLK_RETURN, 0);
    window_->Advance(kOpening);
    EXPECT_EQ(CurrentWindow(), WindowKey::Statistics);
    window_->Key(SDLK_ESCAPE, 0);
    window_->Advance(800);
    EXPECT_FALSE(AnyWindowOpen());

    ClickScreenButton(kMenuHallOfFame);
    ASSERT_TRUE(InHallOfFame);
    ClickScreenButton(kHofStatistics);
    EXPECT_EQ(CurrentWindow(), WindowKey::Statistics);
    ClickWindowButton(kButtonClose);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_TRUE(InHallOfFame);
}

}  // namespace
