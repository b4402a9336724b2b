// Level 1 played with the keys alone and Speak on: every focus, pick-up, step, drop and the level's end is
// written to the speech log, and each is heard from the mixer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/speech.h"
#include "engine/flags.h"
#include "platform/audio_device.h"
#include "platform/audio_mixer.h"
#include "play/board_geometry.h"
#include "play/play_state.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/keyboard_focus.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "window_kit/window_slots.h"

using testing_support::ShellTest;

namespace {

// A word's first cell in the solution and its direction. A column of -1 means the word was not
// found.
struct Slot {
    int column = -1, row = -1;
    bool down = false;
};

// Where the solution holds the word: a run of exactly its letters, closed by the edges or blocked cells.
Slot SolutionSlot(const std::string& word) {
    const int n = static_cast<int>(word.size());
    // Cells outside the grid read as blocked, so an edge closes a run the same way a blocked cell
    // does.
    auto letter = [](int c, int r) {
        return c < 0 || r < 0 || c >= Puzzle.GridColumns || r >= Puzzle.GridRows ? kCellBlocked
                                                                                 : Puzzle.Solution(c, r);
    };
    // Across runs are searched before down ones, row by row, and the first match is returned.
    for (bool down : {false, true})
        for (int r = 0; r < Puzzle.GridRows; ++r)
            for (int c = 0; c < Puzzle.GridColumns; ++c) {
                const int dc = down ? 0 : 1, dr = down ? 1 : 0;
                // The cell before the start and the cell just past n letters must both be blocked,
                // so a word inside a longer run does not match. For a 3-letter across word at
                // column 2, columns 1 and 5 must be blocked.
                if (letter(c - dc, r - dr) != kCellBlocked || letter(c + n * dc, r + n * dr) != kCellBlocked)
                    continue;
                bool same = true;
                for (int k = 0; k < n && same; ++k)
                    same = letter(c + k * dc, r + k * dr) == static_cast<unsigned char>(word[k]);
                if (same) return {c, r, down};
            }
    // With no match, the default Slot is returned with column -1, and the tests assert against
    // that.
    return {};
}

class SpokenPlay : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        log_ = home_.Path() / "speech.log";
        // This is set before StartGame, so every line of speech goes to a file in the temporary
        // home that Log reads back.
        setenv("KORVANE_SPEECH_LOG", log_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("KORVANE_SPEECH_LOG");
        ShellTest::TearDown();
    }
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // A key, then the mixer's next tenth of a second: it must not be silent.
    void Key(int sdlKey, int modifiers = 0) {
        window_->Key(sdlKey, modifiers);
        window_->Advance(30);
        // The buffer holds two values for each frame, so rendering size/2 frames fills a tenth of
        // a second at kMixRate.
        std::vector<int16_t> out(2 * platform::kMixRate / 10);
        platform::AudioRenderOffline(out.data(), static_cast<int>(out.size() / 2));
        int loudest = 0;
        for (int16_t s : out) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        // A peak absolute sample above 300 counts as heard. A failure names the last logged line.
        EXPECT_GT(loudest, 300) << "after \"" << Last() << "\"";
    }
    void SpeakFromTheStart() {
        std::filesystem::create_directories(home_.Path() / "config" / "korvane");
        // The file is written before StartGame, so the settings load with Speak already on.
        std::ofstream(home_.Path() / "config" / "korvane" / "settings.ini") << "[Options]\nSpeak=True\n";
    }
    std::string Last() const {
        const std::vector<std::string> lines = Log();
        // An empty log gives an empty string, which no expected prefix matches.
        return lines.empty() ? "" : lines.back();
    }
    // The first word of the list that the pointer can reach.
    static int ShownListWord() {
        for (int i = 1; i <= Puzzle.WordCount; ++i) {
            // Index 0 is never checked. The method returns 0 when no word is both in the list and
            // shown.
            if (IsSet(Puzzle.Words[static_cast<std::size_t>(i)].InList) && IsSet(View(i).Shown)) return i;
        }
        return 0;
    }
    void PickUpByPointer(const WordView& word) {
        const int x = word.X + word.Width / 2;
        const int y = word.Y + word.Height / 2;
        // The pointer hovers first, then makes a full click. pointer_ records where the pointer
        // is, for later drags.
        window_->Move(x, y);
        window_->Advance(20);
        ClickAt(x, y, 20);
        pointer_ = {x, y};
    }
    // Small steps, across then down, until the carried word's corner is at (x, y); returns the events sent.
    int DragCornerTo(const WordView& word, int x, int y) {
        int events = 0;
        for (int* axis : {&pointer_.first, &pointer_.second}) {
            // Each target is the corner plus the grab offset, so the carried word's corner lands
            // on (x, y).
            const int target = axis == &pointer_.first ? x + word.GrabX : y + word.GrabY;
            while (*axis != target) {
                *axis += std::clamp(target - *axis, -4, 4);
                window_->Move(pointer_.first, pointer_.second);
                window_->Advance(5);
                ++events;
            }
        }
        return events;
    }
    std::pair<int, int> pointer_;
    std::filesystem::path log_;
};

TEST_F(SpokenPlay, LevelOneByKeysIsSaidStepByStep) {
    SpeakFromTheStart();
    StartGame();
    // Speak=True from the settings file must have turned speech on during start-up.
    ASSERT_TRUE(Speech().Enabled);
    StartNewGame();
    ASSERT_TRUE(InGame);
    // Without a voice on this machine nothing can be heard, so the test is skipped rather than
    // failed.
    if (!SpeechVoiceReady()) GTEST_SKIP() << "no voice here: " << Speech().Unavailable;
    // The mixer rendered here instead of on the device, so that what it plays can be heard.
    platform::AudioClose();
    // The device is closed first and then reopened offline, so Key can pull the mixed samples
    // itself.
    ASSERT_TRUE(platform::AudioOpenOffline());
    platform::AudioSetSampleVolume(Settings.SoundVolume - 1);

    // Tab puts the keyboard focus on a list word, and each round reads that word back.
    Key(SDLK_TAB);
    // Each round places the focused word, so the loop ends when WordsLeft reaches 0. placed counts
    // the rounds and stops a loop that would never end.
    for (int placed = 0; Puzzle.WordsLeft > 0; ++placed) {
        ASSERT_LT(placed, Puzzle.WordCount) << "every word is placed once";
        const int index = KeyboardFocusCurrent().index;
        const WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];
        // rfind at position 0 only checks a prefix. For "CAT", the line must begin "CAT, 3
        // letters, 1 of ".
        EXPECT_EQ(Last().rfind(word.Text + ", " + std::to_string(word.Text.size()) + " letters, 1 of ", 0),
                  0u)
            << Last();
        const Slot slot = SolutionSlot(word.Text);
        ASSERT_GE(slot.column, 0) << word.Text;
        // Shift with Return picks the word up turned down. Plain Return keeps it across.
        Key(SDLK_RETURN, slot.down ? KMOD_LSHIFT : 0);
        EXPECT_EQ(
            Last().rfind(
                std::string("carrying ") + word.Text + (slot.down ? ", down, row " : ", across, row"), 0),
            0u)
            << Last();
        const WordView& view = View(index);
        // The word's cell is its offset from cell 0, divided by the cell size.
        auto at = [&] { return std::pair((view.X - CellX(0)) / kCellSize, (view.Y - CellY(0)) / kCellSize); };
        while (at() != std::pair(slot.column, slot.row)) {
            const auto [c, r] = at();
            // The column is matched first, then the row, one cell for each key.
            Key(c < slot.column   ? SDLK_RIGHT
                : c > slot.column ? SDLK_LEFT
                : r < slot.row    ? SDLK_DOWN
                                  : SDLK_UP);
            const auto [c2, r2] = at();
            // Each step must say the cell just reached, with rows and columns numbered from 1.
            EXPECT_EQ(Last().rfind(
                          "row " + std::to_string(r2 + 1) + ", column " + std::to_string(c2 + 1) + ", ", 0),
                      0u)
                << Last();
        }
        // Said by the last step, or by the pick-up when the word came down in its slot.
        const std::string there =
            "row " + std::to_string(slot.row + 1) + ", column " + std::to_string(slot.column + 1) + ", fits";
        EXPECT_TRUE(Last().ends_with(there)) << Last();
        // F4 reads the carried word's row (or column) through the grid.
        Key(SDLK_F4);
        // A down word reads its column and an across word its row, both numbered from 1.
        const int line = 1 + (slot.down ? slot.column : slot.row);
        EXPECT_EQ(Last().rfind((slot.down ? "column " : "row ") + std::to_string(line) + ": ", 0), 0u)
            << Last();
        const int before = Puzzle.Score;
        Key(SDLK_RETURN);
        const std::vector<std::string> log = Log();
        const std::string placedText = word.Text + " placed, " + std::to_string(Puzzle.Score - before) +
                                       " points, score " + std::to_string(Puzzle.Score);
        // Only the last two log lines are searched, because focus moving on may be said after the
        // drop. std::min keeps the range inside a log shorter than two lines.
        EXPECT_NE(std::find(log.end() - std::min<std::ptrdiff_t>(2, std::ssize(log)), log.end(), placedText),
                  log.end())
            << "the drop, or the focus said after it";
    }
    // After the last word, 15 s of time let the level-end window open.
    window_->Advance(15000);
    ASSERT_EQ(CurrentWindow(), WindowKey::LevelCompleted);
    EXPECT_EQ(Last().rfind("level 1 solved, score ", 0), 0u) << Last();
}

// The pointer's moves are said as the keys' are: the pick-up, the carried word's cell once for each cell it
// reaches however many events it takes, a turn, and the drop's outcome or the word going back.
TEST_F(SpokenPlay, PointerMovesAreSaidOncePerCell) {
    SpeakFromTheStart();
    StartGame();
    StartNewGame();
    ASSERT_TRUE(InGame);
    const int index = ShownListWord();
    ASSERT_GT(index, 0);
    const WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];

    PickUpByPointer(View(index));
    // Picked up by the pointer, the word is carried across.
    EXPECT_EQ(Last(), "carrying " + word.Text + ", across");
    // A second click at the same list spot, off the grid, returns the word to the list.
    ClickAt(pointer_.first, pointer_.second, 1000);
    EXPECT_EQ(Last(), word.Text + " back in the list");

    PickUpByPointer(View(index));
    const Slot slot = SolutionSlot(word.Text);
    ASSERT_GE(slot.column, 0) << word.Text;
    if (slot.down) {
        // A press and release of button 3 turns the carried word. When the slot runs down, the
        // word is turned before the drag.
        window_->Press(pointer_.first, pointer_.second, 3);
        window_->Release(pointer_.first, pointer_.second, 3);
        window_->Advance(20);
        EXPECT_EQ(Last(), "carrying " + word.Text + ", down") << "turned away from the grid";
    }
    // Only the lines logged during the drag are checked.
    const std::size_t before = Log().size();
    const int events = DragCornerTo(View(index), CellX(slot.column), CellY(slot.row));
    const std::vector<std::string> log = Log();
    const std::vector<std::string> moves(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
    ASSERT_FALSE(moves.empty());
    // Fewer lines than move events shows that steps within one cell are not each announced.
    EXPECT_LT(std::ssize(moves), events) << "not one announcement per pointer event";
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_TRUE(moves[i].starts_with("row ")) << moves[i];
        if (i > 0) {
            // Consecutive lines differ, so no cell is said twice in a row.
            EXPECT_NE(moves[i], moves[i - 1]) << "a cell is said once as it is reached";
        }
    }
    EXPECT_EQ(moves.back(), "row " + std::to_string(slot.row + 1) + ", column " +
                                std::to_string(slot.column + 1) + ", fits");

    // A turn over the grid says the new direction and where the word now lies.
    window_->Press(pointer_.first, pointer_.second, 3);
    window_->Release(pointer_.first, pointer_.second, 3);
    window_->Advance(20);
    EXPECT_EQ(Last().rfind(slot.down ? "across, row " : "down, row ", 0), 0u) << Last();
    // A second turn brings the word back to its slot's direction before the drop.
    window_->Press(pointer_.first, pointer_.second, 3);
    window_->Release(pointer_.first, pointer_.second, 3);
    window_->Advance(20);
    const int score = Puzzle.Score;
    // Dropped where it fits, the word leaves the list and is no longer carried. The line gives the
    // points gained and the new score.
    ClickAt(pointer_.first, pointer_.second, 20);
    EXPECT_FALSE(IsSet(word.InList) || IsSet(word.Carried)) << "on the board";
    EXPECT_EQ(Last(), word.Text + " placed, " + std::to_string(Puzzle.Score - score) + " points, score " +
                          std::to_string(Puzzle.Score));
}

// With Speak off the same pointer play says nothing and writes nothing.
TEST_F(SpokenPlay, PointerMovesAreSilentWithSpeakOff) {
    StartGame();
    StartNewGame();
    ASSERT_TRUE(InGame);
    // No settings file was written, so speech stays off.
    ASSERT_FALSE(Speech().Enabled);
    const int index = ShownListWord();
    ASSERT_GT(index, 0);
    const WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];
    PickUpByPointer(View(index));
    ASSERT_TRUE(IsSet(word.Carried));
    // The word is dragged to cell (0, 0), turned and then clicked: a whole pointer round that
    // would be said if speech were on.
    DragCornerTo(View(index), CellX(0), CellY(0));
    window_->Press(pointer_.first, pointer_.second, 3);
    window_->Release(pointer_.first, pointer_.second, 3);
    ClickAt(pointer_.first, pointer_.second, 1000);
    EXPECT_FALSE(IsSet(word.Carried));
    // An absent log file also reads as no lines here.
    EXPECT_TRUE(Log().empty());
}

// The menu's buttons and a window's widgets say what they are; F2 turns speech off, saying so last.
TEST_F(SpokenPlay, ButtonsAndWindowWidgetsAreSaidWithTheirValues) {
    SpeakFromTheStart();
    StartGame();
    ASSERT_TRUE(InMenu);
    // The first line lists the menu's buttons in order.
    EXPECT_EQ(Log().front(),
              "Menu: Classic Game, Timed Game, Single Game, Daily Crossword, How to Play, Options, Hall of "
              "Fame, Credits, Exit, Statistics.");
    // Each key gets 300 ms by default before the last line is read.
    const auto key = [&](int sdlKey, double ms = 300) {
        window_->Key(sdlKey);
        window_->Advance(ms);
        return Last();
    };
    EXPECT_EQ(key(SDLK_TAB), "Classic Game, button");
    for (const char* next : {"Timed Game, button", "Single Game, button", "Daily Crossword, button",
                             "How to Play, button", "Options, button"})
        EXPECT_EQ(key(SDLK_TAB), next);
    // Return on Options opens its window, and 1.5 s let it open.
    EXPECT_EQ(key(SDLK_RETURN, 1500), "Options.");
    ASSERT_EQ(CurrentWindow(), WindowKey::Options);
    const int volume = Settings.SoundVolume;
    EXPECT_EQ(key(SDLK_DOWN), "Sound FX Volume, slider, " + std::to_string(volume));
    EXPECT_EQ(key(SDLK_LEFT), "Sound FX Volume, slider, " + std::to_string(volume - 1));
    EXPECT_EQ(key(SDLK_DOWN), "Music Volume, slider, " + std::to_string(Settings.MusicVolume));
    std::string box = key(SDLK_DOWN);
    // A Full Screen box may sit between the music slider and Show Clock. When it is there, the
    // test steps past it.
    if (box.starts_with("Full Screen")) box = key(SDLK_DOWN);
    EXPECT_EQ(box, "Show Clock, check box, ticked");
    // Space toggles the box, which the test expects to be ticked before.
    EXPECT_EQ(key(SDLK_SPACE), "Show Clock, check box, not ticked");
    EXPECT_EQ(key(SDLK_F2), "speech off");
    EXPECT_FALSE(Speech().Enabled);
    const std::size_t said = Log().size();
    key(SDLK_DOWN);
    // With speech off, a key adds no line to the log.
    EXPECT_EQ(Log().size(), said) << "nothing more is said or logged";
    key(SDLK_F2);
    EXPECT_TRUE(Last().starts_with("speech on")) << Last();
    key(SDLK_F3);
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 2u);
    // F3 repeats the last line, so the last two lines match.
    EXPECT_EQ(log[log.size() - 2], log.back()) << "F3 says it again";
}

}  // namespace
