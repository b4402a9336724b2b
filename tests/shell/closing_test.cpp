// Closing the window during a game keeps it, as leaving does, and a second close changes nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/game_type.h"
#include "engine/saved_games.h"
#include "play/play_state.h"
#include "play/score_display.h"
#include "play/word_moves.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/shell_fixture.h"
#include "window_kit/window_slots.h"

using testing_support::ShellTest;

namespace {

class ClosingTest : public ShellTest {
  protected:
    // The window's close button, as SDL reports it (a caught signal becomes the same event).
    void Close(int times = 1) {
        for (int i = 0; i < times; ++i) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        window_->Advance(100);
    }
    std::string SavedBytes(int gameType) const {
        std::ifstream in(SavedGamePath(gameType), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Picks up the first word of the list with the pointer; it stays carried.
    void PickUpAWord() {
        for (int i = 1; i <= Puzzle.WordCount; ++i) {
            const WordView& word = View(i);
            if (!IsSet(Puzzle.Words[static_cast<std::size_t>(i)].InList) || !IsSet(word.Shown)) continue;
            window_->Move(word.X + 5, word.Y + 5);
            window_->Advance(30);
            window_->Click(word.X + 5, word.Y + 5);
            window_->Advance(300);
            window_->Move(word.X + 60, word.Y - 40, false);
            window_->Advance(300);
            return;
        }
    }
};

}  // namespace

TEST_F(ClosingTest, ClosingDuringAGameSavesItAsLeavingDoes) {
    StartGame();
    StartNewGame(1);  // a timed game: its clock has run on since the level began
    ASSERT_EQ(Puzzle.GameType, kTimedGame);
    window_->Advance(7000);
    PickUpAWord();
    ASSERT_TRUE(IsSet(Puzzle.Dragging));
    const int carried = CarriedWord();
    ASSERT_FALSE(std::filesystem::exists(SavedGamePath(kTimedGame)));

    Close();
    EXPECT_FALSE(IsSet(Puzzle.Dragging)) << "the carried word went back before the save";
    EXPECT_TRUE(IsSet(Puzzle.Words[static_cast<std::size_t>(carried)].InList));
    const std::string saved = SavedBytes(kTimedGame);
    EXPECT_EQ(saved, EncodeSavedGame(Puzzle, kTrue)) << "the record of the moment of closing";
    PuzzleModel continued;
    Flag valid = kFalse;
    ASSERT_TRUE(DecodeSavedGame(saved, continued, valid));
    EXPECT_EQ(valid, kTrue);
    EXPECT_EQ(continued.TimeMinutes * 60 + continued.TimeSeconds,
              Puzzle.TimeMinutes * 60 + Puzzle.TimeSeconds);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ClosingTest, ASecondCloseWhileTheFirstSavesChangesNothing) {
    StartGame();
    StartNewGame();
    // The settings cannot be written, so each run of the closing saves reports it once.
    std::filesystem::remove_all(home_.Path() / "config");
    std::ofstream(home_.Path() / "config") << "a file in the way";
    Close(3);
    EXPECT_EQ(messages_.size(), 1u) << "the closing ran once";
    ASSERT_EQ(messageIcons_.size(), 1u);
    EXPECT_EQ(messageIcons_[0], platform::MessageIcon::Error);
    EXPECT_EQ(SavedBytes(kClassicGame), EncodeSavedGame(Puzzle, kTrue));
}

TEST_F(ClosingTest, OnlyAGameInPlayIsSaved) {
    StartGame();
    Close();  // on the menu
    EXPECT_FALSE(std::filesystem::exists(SavedGamePath(kClassicGame)));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ClosingTest, ASolvedLevelWaitingForTheNextIsNotSavedOverTheLastLeave) {
    StartGame();
    StartNewGame();
    Timers().tmrTime.SetEnabled(false);
    for (int i = 1; i <= Puzzle.WordCount; ++i) Puzzle.Words[static_cast<std::size_t>(i)].InList = kFalse;
    ASSERT_TRUE(Check_Level_Completed());
    window_->Advance(5000);
    ASSERT_EQ(CurrentWindow(), WindowKey::LevelCompleted);
    Close();
    EXPECT_FALSE(std::filesystem::exists(SavedGamePath(kClassicGame)));
}
