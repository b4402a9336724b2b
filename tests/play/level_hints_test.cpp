// Typed level hints on the play screen: where the lines go, how long they stay, the abort, and the carried
// word that stays on top.
#include "play/level_hints.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/timer.h"
#include "play/level_setup.h"
#include "play/play_fixture.h"
#include "play/word_moves.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/timing.h"

namespace play_test {
namespace {

// Three rows of five cells: across are cat and row, down are the three-letter columns under c, t
// and s.
const std::vector<std::string> kSmall = {"cat#s", "a#o#u", "row#n"};

// One expected hint line: its text and the y at which DrawText puts it, at pen x kHintPenX.
struct Line {
    std::string text;
    int y;
};

class LevelHints : public PlayScreenTest {
  protected:
    // The hint timer's first tick comes 1000 ms after set-up, so every test counts typing from
    // there. WaitAbort is cleared here and again in TearDown so that an abort cannot carry over
    // from one test into the next.
    void SetUp() override {
        PlayScreenTest::SetUp();
        UsePuzzle(kSmall);
        WaitAbort = kFalse;
        Timers().tmrGame_Hints.SetHandler(tmrGame_Hints_Timer);
        Timers().tmrGame_Hints.SetInterval(1000);
        Timers().tmrGame_Hints.SetEnabled(true);
    }
    void TearDown() override {
        WaitAbort = kFalse;
        PlayScreenTest::TearDown();
    }

    // The strip as it should look: the saved board backdrop with the lines drawn whole.
    void Expect(const std::vector<Line>& lines) {
        // The strip's expected pixels come from the saved board backdrop copied to the board area,
        // with each given line drawn whole on top. An empty list gives the picture after a wipe.
        expected.CreateAtSize(800, 600);
        expected.hDC().Blit(kBoardAreaX, kBoardAreaY, kBoardAreaSize, kBoardAreaSize, BoardBackground.hDC(),
                            0, 0);
        for (const Line& line : lines) DrawText(line.text, kHintPenX, line.y, expected.hDC(), 0);
    }
    // Pixels of the strip (outside the skipped rectangle) that differ from the expected picture.
    int Differences(int skipX = 0, int skipY = 0, int skipW = 0, int skipH = 0) const {
        int count = 0;
        for (int y = kHintStripY; y < kHintStripY + kHintStripHeight; ++y)
            for (int x = kHintStripX; x < kHintStripX + kHintStripWidth; ++x) {
                if (x >= skipX && x < skipX + skipW && y >= skipY && y < skipY + skipH) continue;
                const platform::Pixel want = expected.hDC().GetPixel(x, y);
                if (window->ScreenPixel(x, y) != want || window->PersistentPixel(x, y) != want) ++count;
            }
        return count;
    }
    // The typing waits below allow 30 ms for each character counted here.
    int Chars(const std::vector<Line>& lines) {
        int n = 0;
        for (const Line& line : lines) n += static_cast<int>(line.text.size());
        return n;
    }

    cBitmap expected;
};

TEST_F(LevelHints, LinesTypedAtTheirRowsAndWipedAfterTheirTime) {
    struct Case {
        std::string h1, h2, h3;
        std::vector<Line> lines;
        int displayMs;
    } cases[] = {
        {"Drop words in the grid.", "", "", {{"Drop words in the grid.", 380}}, 6000},
        {"Bonus cells glow.", "Be quick!", "", {{"Bonus cells glow.", 369}, {"Be quick!", 389}}, 9000},
        {"One", "Two", "Three", {{"One", 360}, {"Two", 380}, {"Three", 400}}, 12000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h1);
        Puzzle.LevelHint1 = c.h1;
        Puzzle.LevelHint2 = c.h2;
        Puzzle.LevelHint3 = c.h3;
        // The previous case left the timer disabled and with its display interval, so each case
        // arms it again.
        Timers().tmrGame_Hints.SetInterval(1000);
        Timers().tmrGame_Hints.SetEnabled(true);
        Expect({});
        Step(990);
        EXPECT_EQ(Differences(), 0) << "nothing before the first second";
        const int typing = 30 * Chars(c.lines);
        // For the first case this steps 10 + 690 + 50 ms, which ends 50 ms after its last
        // character is typed.
        Step(10 + typing + 50);
        Expect(c.lines);
        EXPECT_EQ(Differences(), 0);
        EXPECT_EQ(Timers().tmrGame_Hints.Interval(), c.displayMs);
        EXPECT_TRUE(Timers().tmrGame_Hints.Enabled());
        // This stops 100 ms before the display time runs out, and the next 200 ms step passes it
        // by 100 ms.
        Step(c.displayMs - 150);
        EXPECT_EQ(Differences(), 0) << "still shown";
        Step(200);
        Expect({});
        EXPECT_EQ(Differences(), 0) << "wiped";
        EXPECT_FALSE(Timers().tmrGame_Hints.Enabled());
    }
}

// On a tall grid the frame's bottom edge lies in the hint strip, below the lines: the wipe leaves it.
TEST_F(LevelHints, TheWipeLeavesTheGridsFrame) {
    Puzzle.GridColumns = 15;
    Puzzle.GridRows = 15;
    // With 15 rows the frame's bottom edge, seven pixels tall, lies inside the hint strip.
    DrawEmptyBoard();
    const int frameY = CellY(15);
    ASSERT_LT(frameY, kHintStripY + kHintStripHeight);
    std::vector<platform::Pixel> frame;
    for (int y = frameY; y < frameY + 7; ++y)
        for (int x = CellX(0); x < CellX(15); ++x) frame.push_back(window->ScreenPixel(x, y));
    Puzzle.LevelHint1 = "Drop words in the grid.";
    // The steps are the first tick, 23 characters at 30 ms each, the one-line display time, and a
    // margin.
    Step(1000 + 30 * 23 + 6000 + 200);
    ASSERT_FALSE(Timers().tmrGame_Hints.Enabled()) << "typed and wiped";
    std::vector<platform::Pixel> after;
    for (int y = frameY; y < frameY + 7; ++y)
        for (int x = CellX(0); x < CellX(15); ++x) after.push_back(window->ScreenPixel(x, y));
    EXPECT_EQ(after, frame);
}

TEST_F(LevelHints, AbortStopsAfterTheCurrentCharacterAndTheWipeStillFollows) {
    Puzzle.LevelHint1 = "Abcdefgh";
    Puzzle.LevelHint2 = "Second";
    // Typing starts at 1000: characters at 1030, 1060; the abort comes in the third one's wait.
    platform::Timer abort({}, 1075);
    // The handler disables its own timer, so the abort fires only once.
    abort.SetHandler([&abort] {
        WaitAbort = kTrue;
        abort.SetEnabled(false);
    });
    abort.SetEnabled(true);
    Step(1300);
    Expect({{"Abc", 369}});
    EXPECT_EQ(Differences(), 0);
    // The aborted hint still gets the two-line display time and the two-line row 369.
    EXPECT_EQ(Timers().tmrGame_Hints.Interval(), 9000);
    WaitAbort = kFalse;  // the screen flow clears it when play goes on
    Step(9000);
    Expect({});
    EXPECT_EQ(Differences(), 0);
    EXPECT_FALSE(Timers().tmrGame_Hints.Enabled());
}

TEST_F(LevelHints, CarriedWordStaysOnTopOfTheTextAndTheWipe) {
    Puzzle.LevelHint1 = "Words under a carried word";
    PickFromList("cat");
    const WordView& cat = V("cat");
    ASSERT_EQ(CarriedWord(), Find("cat"));
    // The word's top-left at (150, 372): across the line at y 380.
    window->Move(150 + cat.GrabX, 372 + cat.GrabY);
    Step();
    ASSERT_EQ(cat.X, 150);
    ASSERT_EQ(cat.Y, 372);
    auto wordVisible = [&] {
        // Only every third pixel in each direction is compared with the drag picture.
        for (int y = 0; y < cat.Height; y += 3)
            for (int x = 0; x < cat.Width; x += 3)
                if (window->ScreenPixel(cat.X + x, cat.Y + y) != DragBitmap.hDC().GetPixel(x, y))
                    return false;
        return true;
    };
    Step(1000 + 30 * static_cast<int>(Puzzle.LevelHint1.size()) + 50);
    EXPECT_TRUE(wordVisible());
    Expect({{Puzzle.LevelHint1, 380}});
    // The word's rectangle is skipped here, because the word covers the text drawn beneath it.
    EXPECT_EQ(Differences(cat.X, cat.Y, cat.Width, cat.Height), 0);
    // Carried away, the word uncovers the text typed beneath it.
    window->Move(150 + cat.GrabX, 120 + cat.GrabY);
    Step();
    EXPECT_EQ(Differences(), 0);
    // The word is set back over the strip before the wipe, so the wipe is checked underneath it.
    window->Move(150 + cat.GrabX, 400 + cat.GrabY);
    Step(6000);
    EXPECT_FALSE(Timers().tmrGame_Hints.Enabled());
    EXPECT_TRUE(wordVisible()) << "the wipe goes under the word";
    Expect({});
    EXPECT_EQ(Differences(cat.X, cat.Y, cat.Width, cat.Height), 0);
}

}  // namespace
}  // namespace play_test
