// A whole game through the real main window: leaving and continuing a saved game, the level summaries and
// the timed game's bonus, the hall-of-fame offer and entry, the custom crossword form, level 100, and the
// faults around them (a focus loss while a solved level waits, a save that fails).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/game_type.h"
#include "engine/local_hof.h"
#include "engine/saved_games.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "play/board_geometry.h"
#include "play/play_state.h"
#include "play/score_display.h"
#include "play/word_moves.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "render/screen_button_ids.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/keyboard_focus.h"
#include "shell/screen_buttons.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "window_kit/window_slots.h"

using testing_support::ShellTest;

namespace {

constexpr int kLeaveX = 222, kLeaveY = 497;
constexpr int kSingleGameX = 398, kSingleGameY = 377;
constexpr double kOpening = 1500;

struct Slot {
    int column = -1, row = -1;
    bool down = false;
};

// Where a word stands in the solution, across or down, between blocked cells or the edge.
Slot SolutionSlot(const std::string& text) {
    const int n = static_cast<int>(text.size());
    auto letter = [](int c, int r) {
        return c >= 0 && r >= 0 && c < Puzzle.GridColumns && r < Puzzle.GridRows &&
               Puzzle.Solution(c, r) != kCellBlocked;
    };
    for (bool down : {false, true}) {
        for (int r = 0; r < Puzzle.GridRows; ++r) {
            for (int c = 0; c < Puzzle.GridColumns; ++c) {
                const int dc = down ? 0 : 1, dr = down ? 1 : 0;
                if (letter(c - dc, r - dr) || letter(c + n * dc, r + n * dr)) continue;
                bool match = true;
                for (int i = 0; i < n && match; ++i)
                    match = letter(c + i * dc, r + i * dr) &&
                            Puzzle.Solution(c + i * dc, r + i * dr) == text[static_cast<std::size_t>(i)];
                if (match) return {c, r, down};
            }
        }
    }
    return {};
}

class GameFlow : public ShellTest {
  protected:
    void Key(int sdlKey, double ms = 300) {
        window_->Key(sdlKey);
        window_->Advance(ms);
    }
    int FirstListWord() {
        for (int i = 1; i <= Puzzle.WordCount; ++i)
            if (IsSet(Puzzle.Words[static_cast<std::size_t>(i)].InList) && IsSet(View(i).Shown)) return i;
        return 0;
    }
    // Picks the first list word and drops it into its own slot.
    void PlaceFirstWord() {
        const WordView& word = View(FirstListWord());
        const std::string& text = Puzzle.Words[static_cast<std::size_t>(FirstListWord())].Text;
        const Slot slot = SolutionSlot(text);
        ASSERT_GE(slot.column, 0) << text;
        window_->Move(word.X + 5, word.Y + 5);
        window_->Advance(30);
        const int button = slot.down ? 3 : 1;
        window_->Press(word.X + 5, word.Y + 5, button);
        window_->Release(word.X + 5, word.Y + 5, button);
        window_->Advance(300);
        ASSERT_TRUE(IsSet(Puzzle.Dragging));
        const WordView& carried = View(CarriedWord());
        const int x = CellX(slot.column) + carried.GrabX, y = CellY(slot.row) + carried.GrabY;
        window_->Move(x, y);
        window_->Advance(30);
        window_->Click(x, y);
        window_->Advance(1000);
        ASSERT_FALSE(IsSet(Puzzle.Dragging));
    }
    // Shows the keyboard focus, picks up the focused list word by keys, carries it to its own slot by the
    // arrows and puts it down.
    void KeyPlaceFocusedWord() {
        if (!KeyboardFocusShown()) Key(SDLK_TAB);
        ASSERT_EQ(KeyboardFocusCurrent().part, FocusPart::ListWord);
        const std::string text = Puzzle.Words[static_cast<std::size_t>(KeyboardFocusCurrent().index)].Text;
        const Slot slot = SolutionSlot(text);
        ASSERT_GE(slot.column, 0) << text;
        window_->Key(SDLK_RETURN, slot.down ? KMOD_LSHIFT : 0);
        window_->Advance(300);
        ASSERT_TRUE(IsSet(Puzzle.Dragging));
        const WordView& word = View(CarriedWord());
        for (int guard = 0; guard < 20 && word.X != CellX(slot.column); ++guard)
            Key(word.X < CellX(slot.column) ? SDLK_RIGHT : SDLK_LEFT);
        for (int guard = 0; guard < 20 && word.Y != CellY(slot.row); ++guard)
            Key(word.Y < CellY(slot.row) ? SDLK_DOWN : SDLK_UP);
        Key(SDLK_RETURN, 1000);
        ASSERT_FALSE(IsSet(Puzzle.Dragging)) << text;
    }
    // Solves the level at once through the game's own completion check, with the clock held.
    void SolveLevel() {
        Timers().tmrTime.SetEnabled(false);
        for (int i = 1; i <= Puzzle.WordCount; ++i) Puzzle.Words[static_cast<std::size_t>(i)].InList = kFalse;
        ASSERT_TRUE(Check_Level_Completed());
    }
    // Leaves the running game through the question window with PlayClicks ending at clicks.
    void LeaveWithClicks(int clicks) {
        ClickAt(kLeaveX, kLeaveY, 3000);
        ASSERT_EQ(CurrentWindow(), WindowKey::LeaveGame);
        PlayClicks = clicks - 1;  // the click on "leave" counts too
        ClickWindowButton(kButtonLeaveGame, 5000);
    }
    std::vector<platform::Pixel> BoardPixels() {
        std::vector<platform::Pixel> pixels;
        for (int y = 81; y < 81 + 358; y += 3)
            for (int x = 83; x < 83 + 358; x += 3) pixels.push_back(window_->ScreenPixel(x, y));
        return pixels;
    }
};

// The question whether to continue hears the keys as every window does: Escape goes back to the menu with
// the saved game kept, Enter clicks the button the keys moved to.
TEST_F(GameFlow, TheContinueQuestionTakesEscapeAndEnter) {
    StartGame();
    StartNewGame();
    PlaceFirstWord();
    LeaveWithClicks(5);
    ASSERT_TRUE(InMenu);
    const int32_t saved = Puzzle.Score;
    ClickAt(279 + 119, 218 + 27, 8000);
    ASSERT_EQ(CurrentWindow(), WindowKey::ContinueGame);
    Key(SDLK_ESCAPE, 3000);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_TRUE(InMenu) << "Escape goes back to the menu";
    EXPECT_TRUE(std::filesystem::exists(SavedGamePath(kClassicGame)));

    ClickAt(279 + 119, 218 + 27, 8000);
    ASSERT_EQ(CurrentWindow(), WindowKey::ContinueGame);
    EXPECT_TRUE(IsSet(Buttons[0][kButtonContinue].Highlighted)) << "the default shows the focus at once";
    window_->Move(5, 5);
    Key(SDLK_RETURN, 15000);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_TRUE(InGame);
    EXPECT_EQ(Puzzle.Score, saved) << "Enter clicked Continue, the choice that loses nothing";
}

// Enter in the leave question keeps playing: the default is Cancel, shown focused as the window opens,
// and still taken by Enter after the pointer's hover drew it plain; the arrows can choose the other button.
TEST_F(GameFlow, EnterInTheLeaveQuestionCancels) {
    StartGame();
    StartNewGame();
    PlaceFirstWord();
    ClickAt(kLeaveX, kLeaveY, 3000);
    ASSERT_EQ(CurrentWindow(), WindowKey::LeaveGame);
    EXPECT_TRUE(IsSet(Buttons[0][kButtonCancel].Highlighted));
    window_->Move(5, 5);
    window_->Advance(100);
    Key(SDLK_RETURN, 3000);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_TRUE(InGame) << "Enter cancelled";
    EXPECT_FALSE(std::filesystem::exists(SavedGamePath(kClassicGame)));

    ClickAt(kLeaveX, kLeaveY, 3000);
    ASSERT_EQ(CurrentWindow(), WindowKey::LeaveGame);
    window_->Move(5, 5);
    for (int guard = 0; guard < 3 && !IsSet(Buttons[0][kButtonLeaveGame].Highlighted); ++guard)
        Key(SDLK_LEFT);
    ASSERT_TRUE(IsSet(Buttons[0][kButtonLeaveGame].Highlighted));
    Key(SDLK_RETURN, 5000);
    EXPECT_TRUE(InMenu) << "Enter clicks the button the keys chose";
}

// Solved by keys to the last word, the level's summary hides the focus, and the next level starts with it
// on its first list word: Enter there shows it and never clicks a button left focused on the last level.
TEST_F(GameFlow, ANewLevelStartsWithTheFocusOnItsFirstListWord) {
    StartGame();
    StartNewGame();
    window_->Move(760, 300);
    for (int guard = 0; guard < 40 && Puzzle.WordsLeft > 0; ++guard) KeyPlaceFocusedWord();
    ASSERT_EQ(Puzzle.WordsLeft, 0);
    window_->Advance(8000);
    ASSERT_EQ(CurrentWindow(), WindowKey::LevelCompleted);
    EXPECT_FALSE(IsSet(ScreenButtons[kPlayLeaveGame].Highlighted)) << "no button lit behind the window";
    Key(SDLK_RETURN, 15000);
    ASSERT_FALSE(AnyWindowOpen());
    ASSERT_EQ(Puzzle.Level, 2);
    Key(SDLK_RETURN);
    EXPECT_FALSE(AnyWindowOpen()) << "Enter clicked no button";
    EXPECT_EQ(KeyboardFocusCurrent().part, FocusPart::ListWord);
    EXPECT_EQ(KeyboardFocusCurrent().index, FirstListWord());
    EXPECT_TRUE(KeyboardFocusShown());

    for (int guard = 0; guard < 10 && KeyboardFocusCurrent().part != FocusPart::ScreenButton; ++guard)
        Key(SDLK_TAB);
    ASSERT_TRUE(IsSet(ScreenButtons[static_cast<std::size_t>(KeyboardFocusCurrent().index)].Highlighted));
    Key(SDLK_p, kOpening);
    ASSERT_EQ(CurrentWindow(), WindowKey::GamePaused);
    for (const ButtonEntry& b : ScreenButtons)
        EXPECT_FALSE(IsSet(b.Highlighted)) << "behind the pause window";
}

// A play-screen button clicked while a hint is typing waits for the typing to stop; a focus loss in that
// moment must not take the timers the button's freeze stopped for the game's own.
TEST_F(GameFlow, AFocusLossWhileAButtonWaitsKeepsTheClockRunning) {
    StartGame();
    StartNewGame();
    ASSERT_TRUE(InGame);
    ASSERT_TRUE(Timers().tmrTime.Enabled());
    Puzzle.LevelHint1 = "A long hint that takes its time to type.";
    Timers().tmrGame_Hints.SetInterval(1000);
    Timers().tmrGame_Hints.SetEnabled(true);
    // The player's hand, inside the typing: the pause button, then the desktop takes the focus.
    platform::Timer hand(
        [&] {
            window_->Move(504 + 71, 525 + 16);
            window_->Click(504 + 71, 525 + 16);
            window_->Focus(false);
        },
        1200);
    hand.SetEnabled(true);
    window_->Advance(1250);
    hand.SetEnabled(false);
    window_->Advance(500);
    window_->Focus(true);
    window_->Advance(3000);
    ASSERT_EQ(CurrentWindow(), WindowKey::GamePaused);
    ClickWindowButton(kButtonOk, 3000);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_TRUE(Timers().tmrTime.Enabled()) << "the clock runs again";
}

TEST_F(GameFlow, LeavingSavesTheGameAndContinuingRestoresIt) {
    StartGame();
    StartNewGame();
    PlaceFirstWord();
    window_->Move(760, 300);  // no word under the pointer, so none is highlighted
    window_->Advance(14000);  // the hints are wiped
    const PuzzleModel before = Puzzle;
    const std::vector<platform::Pixel> board = BoardPixels();
    ASSERT_LT(before.WordsLeft, before.WordCount);

    LeaveWithClicks(5);
    EXPECT_TRUE(InMenu);
    EXPECT_EQ(std::filesystem::file_size(SavedGamePath(kClassicGame)),
              static_cast<std::uintmax_t>(kSavedGameRecordLength));

    Puzzle = PuzzleModel{};  // nothing survives in memory: the game comes from the file
    ClickAt(279 + 119, 218 + 27, 8000);
    ASSERT_EQ(CurrentWindow(), WindowKey::ContinueGame);
    EXPECT_EQ(Puzzle.Score, before.Score) << "the window shows the saved game";
    ClickWindowButton(kButtonContinue, 15000);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_EQ(Puzzle.Score, before.Score);
    EXPECT_EQ(Puzzle.Level, before.Level);
    EXPECT_EQ(Puzzle.WordsLeft, before.WordsLeft);
    for (int r = 0; r < Puzzle.GridRows; ++r)
        for (int c = 0; c < Puzzle.GridColumns; ++c)
            ASSERT_EQ(Puzzle.Board.Letters(c, r), before.Board.Letters(c, r)) << c << ", " << r;
    for (int i = 1; i <= Puzzle.WordCount; ++i) {
        EXPECT_EQ(Puzzle.Words[static_cast<std::size_t>(i)].Text,
                  before.Words[static_cast<std::size_t>(i)].Text);
        EXPECT_EQ(Puzzle.Words[static_cast<std::size_t>(i)].InList,
                  before.Words[static_cast<std::size_t>(i)].InList);
    }
    EXPECT_EQ(BoardPixels(), board) << "the board looks as it was left";
    EXPECT_TRUE(Timers().tmrTime.Enabled());
}

TEST_F(GameFlow, TimedSummaryAddsTheTimeBonusOnce) {
    StartGame();
    StartNewGame(kTimedGame);
    Puzzle.TimeMinutes = -1;  // a negative minute count gives no minutes of bonus
    Puzzle.TimeSeconds = 30;
    const int32_t before = Puzzle.Score;
    SolveLevel();
    window_->Advance(5000);
    ASSERT_EQ(CurrentWindow(), WindowKey::LevelCompleted);
    EXPECT_EQ(WindowSprites[0].Height(), 370);
    EXPECT_EQ(Puzzle.TimeMinutes, 0);
    EXPECT_EQ(Puzzle.Score, before + 30 * 5);
    window_->Advance(3000);
    EXPECT_EQ(Puzzle.Score, before + 30 * 5) << "added once";
    ClickWindowButton(kButtonOk, 15000);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_EQ(Puzzle.Level, 2);
    EXPECT_EQ(Puzzle.Score, before + 30 * 5);
}

TEST_F(GameFlow, ClassicSummaryShowsTheLevelScoreWithoutABonus) {
    StartGame();
    StartNewGame(kClassicGame);
    const int32_t before = Puzzle.Score;
    SolveLevel();
    window_->Advance(5000);
    ASSERT_EQ(CurrentWindow(), WindowKey::LevelCompleted);
    EXPECT_EQ(WindowSprites[0].Height(), 320);
    EXPECT_EQ(Puzzle.Score, before);
}

TEST_F(GameFlow, HallOfFameIsOfferedExactlyAsTheRuleSays) {
    StartGame();
    StartNewGame();
    struct Case {
        int clicks;
        int32_t level;
        int32_t score;
        bool offered;
    };
    for (const Case& c :
         {Case{20, 5, 500, false}, Case{21, 5, 500, true}, Case{3, 100, 500, true}, Case{50, 5, 0, false}}) {
        if (!InGame) {
            ClickAt(279 + 119, 218 + 27, 8000);
            ClickWindowButton(kButtonNewGame, 15000);
        }
        Puzzle.Level = c.level;
        Puzzle.Score = c.score;
        LeaveWithClicks(c.clicks);
        EXPECT_EQ(WindowOpen(0) && CurrentWindow() == WindowKey::HallOfFameName, c.offered)
            << c.clicks << " clicks, level " << c.level << ", score " << c.score;
        if (c.offered) Key(SDLK_ESCAPE, 5000);  // cancel: no entry
        EXPECT_FALSE(AnyWindowOpen());
        EXPECT_FALSE(InGame);
        if (InHallOfFame) ClickAt(569 + 60, 518 + 16, 3000);  // after level 100 the hall of fame shows
    }
}

TEST_F(GameFlow, TheNameWindowEntersTheResult) {
    StartGame();
    StartNewGame();
    Puzzle.Score = 123456;
    Settings.DefaultHofName = "Old";
    Settings.UploadResult = false;
    LeaveWithClicks(30);
    ASSERT_EQ(CurrentWindow(), WindowKey::HallOfFameName);
    EXPECT_EQ(TextFields[0][0].Text, "Old|");
    EXPECT_FALSE(IsSet(CheckBoxes[0][0].Checked));
    for (int i = 0; i < 3; ++i) Key(SDLK_BACKSPACE, 50);
    Key(SDLK_RETURN, 500);
    EXPECT_EQ(CurrentWindow(), WindowKey::HallOfFameName) << "an empty name keeps the window open";
    EXPECT_EQ(TextFields[0][0].Text, "|");
    window_->Type("  Ann & Bo");
    window_->Type("\xF0\x9F\x98\x80");  // not in the game's characters: dropped
    window_->Advance(200);
    Key(SDLK_RETURN, 5000);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_TRUE(InMenu);
    EXPECT_EQ(TrimmedEntryName(HallOfFame.LocalHallOfFame[0][0]), "Ann & Bo");
    EXPECT_EQ(HallOfFame.LocalHallOfFame[0][0].Score, 123456);
    EXPECT_EQ(Settings.DefaultHofName, "Ann & Bo");
    LoadHallOfFame(HallOfFame);
    EXPECT_EQ(HallOfFame.LocalHallOfFame[0][0].Score, 123456) << "saved";
}

TEST_F(GameFlow, CustomCrosswordFormLimitsWhatIsTyped) {
    StartGame();
    ClickAt(kSingleGameX, kSingleGameY, 8000);
    ASSERT_EQ(CurrentWindow(), WindowKey::SingleGame);
    EXPECT_EQ(TextFields[0][0].Text, "8|");
    const std::vector<std::string> typed{"20", "1", "9", "4", "9", "7"};
    for (std::size_t f = 0; f < typed.size(); ++f) {
        for (int i = 0; i < 2; ++i) Key(SDLK_BACKSPACE, 20);
        window_->Type("x");  // letters are not taken
        window_->Type(typed[f]);
        if (f == 0) window_->Type("5");  // one digit too many for the field
        window_->Advance(100);
        if (f + 1 < typed.size()) Key(SDLK_TAB, 50);
    }
    EXPECT_EQ(TextFields[0][0].Text, "20");
    EXPECT_EQ(TextFields[0][5].Text, "7|");
    Key(SDLK_RETURN, 300);    // on to the puzzle code field, the last one
    Key(SDLK_RETURN, 20000);  // Enter in the last field confirms, the code left empty
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_EQ(Puzzle.GridRows, 15) << "the field labelled rows gives the rows";
    EXPECT_EQ(Puzzle.GridColumns, 3);
    EXPECT_EQ(Puzzle.MinWordLength, 4);
    EXPECT_EQ(Puzzle.MaxWordLength, 4);
    EXPECT_LE(Puzzle.BonusWords, 6);
    const SingleGameDefaults& d = Settings.SingleDefaults;
    EXPECT_EQ((std::vector{d.Rows, d.Columns, d.Minimum, d.Maximum, d.Bonus, d.Help}),
              (std::vector{15, 3, 4, 4, 6, 4}));
}

TEST_F(GameFlow, ASolvedCustomCrosswordCannotBeContinuedAndOffersTheFormAgain) {
    StartGame();
    ClickAt(kSingleGameX, kSingleGameY, 8000);
    ClickWindowButton(kButtonStart, 20000);  // the stored defaults
    ASSERT_TRUE(InGame);
    ASSERT_GT(Puzzle.WordCount, 0);
    SolveLevel();
    window_->Advance(6000);
    ASSERT_EQ(CurrentWindow(), WindowKey::SingleGameCompleted);
    ClickWindowButton(kButtonOk, 6000);
    EXPECT_EQ(CurrentWindow(), WindowKey::SingleGame) << "the form for the next crossword";
    EXPECT_FALSE(IsSet(SavedGameValid));
    Key(SDLK_ESCAPE, 5000);
    EXPECT_TRUE(InMenu);
    ClickAt(kSingleGameX, kSingleGameY, 8000);
    EXPECT_EQ(CurrentWindow(), WindowKey::SingleGame) << "no continue question for a solved crossword";
}

// The continue question gives a saved custom crossword's size rows first, as the form asks them.
TEST_F(GameFlow, TheContinueQuestionGivesTheSizeAsRowsByColumns) {
    StartGame();
    Settings.SingleDefaults.Rows = 3;
    Settings.SingleDefaults.Columns = 12;
    ClickAt(kSingleGameX, kSingleGameY, 8000);
    ClickWindowButton(kButtonStart, 20000);
    ASSERT_TRUE(InGame);
    ASSERT_EQ(Puzzle.GridRows, 3);
    LeaveWithClicks(5);
    ASSERT_TRUE(InMenu);
    ClickAt(kSingleGameX, kSingleGameY, 8000);
    ASSERT_EQ(CurrentWindow(), WindowKey::ContinueGame);
    const auto shows = [this](const std::string& text) {
        return WindowShowsText(text, static_cast<int>(std::lround((480 - MeasureText(text, 0)) / 2.0)) - 5,
                               220);
    };
    EXPECT_TRUE(shows("Size  3 x 12"));
    EXPECT_FALSE(shows("Size  12 x 3"));
}

TEST_F(GameFlow, CancellingTheCustomFormGoesBackToTheMenu) {
    StartGame();
    ClickAt(kSingleGameX, kSingleGameY, 8000);
    ASSERT_EQ(CurrentWindow(), WindowKey::SingleGame);
    Key(SDLK_ESCAPE, 5000);
    EXPECT_TRUE(InMenu);
    EXPECT_FALSE(InGame);
    EXPECT_FALSE(AnyWindowOpen());
}

TEST_F(GameFlow, LevelOneHundredEndsInTheFinalWindowAndTheHallOfFame) {
    StartGame();
    StartNewGame();
    Puzzle.Level = 100;
    Puzzle.Score = 4321;
    Settings.UploadResult = false;
    SolveLevel();
    window_->Advance(6000);
    ASSERT_EQ(CurrentWindow(), WindowKey::Final);
    ClickWindowButton(kButtonOk, 6000);
    ASSERT_EQ(CurrentWindow(), WindowKey::HallOfFameName) << "level 100 is offered whatever the clicks";
    Flag valid = kTrue;
    PuzzleModel saved;
    std::ifstream in(SavedGamePath(kClassicGame), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(DecodeSavedGame(bytes, saved, valid));
    EXPECT_EQ(valid, kFalse) << "a finished game cannot be continued";
    window_->Type("Finisher");
    Key(SDLK_RETURN, 8000);
    EXPECT_TRUE(InHallOfFame);
    EXPECT_EQ(TrimmedEntryName(HallOfFame.LocalHallOfFame[0][0]), "Finisher");
}

TEST_F(GameFlow, AFocusLossWhileASolvedLevelWaitsLosesNothing) {
    StartGame();
    StartNewGame();
    SolveLevel();
    window_->Focus(false);
    window_->Advance(2000);
    EXPECT_TRUE(WindowOpen(2));
    window_->Focus(true);
    window_->Advance(5000);
    EXPECT_EQ(CurrentWindow(), WindowKey::LevelCompleted);
    EXPECT_TRUE(WindowOpen(0));
}

TEST_F(GameFlow, AFailedSaveIsReported) {
    StartGame();
    StartNewGame();
    const std::filesystem::path dataDir = home_.Path() / "data" / "korvane";
    std::filesystem::remove_all(dataDir / "saved");
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "saved") << "a file in the way";
    LeaveWithClicks(5);
    // Told in the game's own window, which a desktop without a message-box helper cannot hide.
    EXPECT_TRUE(messages_.empty()) << messages_.front();
    ASSERT_EQ(CurrentWindow(), WindowKey::SaveFailed);
    EXPECT_FALSE(InMenu);
    ClickWindowButton(kButtonOk, 5000);
    EXPECT_TRUE(InMenu);
}

TEST_F(GameFlow, TheScoreShowsSixDigits) {
    StartGame();
    StartNewGame();
    Puzzle.Score = 123456;
    Draw_Score();
    EXPECT_EQ(ScoreSprites[5].Cell(), '6' - '0' + 1);
    EXPECT_GT(ScoreSprites[5].LastX(), ScoreSprites[4].LastX());
    EXPECT_LE(ScoreSprites[5].LastX() + Fonts[1].CellWidth(), 730) << "inside the counter panel";
}

}  // namespace
