// The word list's rows as it scrolls, the scrollbar's paging, knob drag and arrow repeat, and the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window.h"
#include "play/game_clock.h"
#include "play/list_drawing.h"
#include "play/list_scrollbar.h"
#include "play/play_fixture.h"
#include "play/score_display.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/frm_start.h"

namespace play_test {
namespace {

class ListScreen : public PlayScreenTest {
  protected:
    // n words "aaa", "aab", ... all in the list, no crossword behind them.
    void UseList(int n) {
        for (int i = 1; i <= n; ++i) {
            std::string text = "aa";
            text += static_cast<char>('a' + (i - 1) / 26);
            text += static_cast<char>('a' + (i - 1) % 26);
            Puzzle.Words[static_cast<std::size_t>(i)].Text = text;
            Puzzle.Words[static_cast<std::size_t>(i)].InList = kTrue;
        }
        Puzzle.WordCount = n;
        Puzzle.WordsLeft = n;
        ListScroll.Bar.Value = 1;
        Scrollbar_Reinit();
        Draw_List();
        Draw_Scrollbar();
    }
    std::string ShownRows() {
        std::string rows;
        for (int i = 1; i <= Puzzle.WordCount; ++i) {
            const WordView& w = View(i);
            if (IsSet(w.Shown) && IsSet(Puzzle.Words[static_cast<std::size_t>(i)].InList))
                rows += std::to_string(i) + "@" + std::to_string((w.Y - kListY) / 22) + " ";
        }
        return rows;
    }
    int KnobTravel() { return ListScroll.Bar.Height - ListBulletSheet.CellHeight(); }
};

// The window's pixels where the timed game's clock is drawn.
std::string ClockPicture(testing_support::GameWindow& window) {
    std::string p;
    for (int x = 532; x < 600; x += 2)
        for (int y = 125; y < 145; y += 2) p += std::to_string(window.ScreenPixel(x, y)) + ",";
    return p;
}

TEST_F(ListScreen, RowsFollowTheScrollPosition) {
    UseList(15);
    EXPECT_EQ(ShownRows(), "1@0 2@1 3@2 4@3 5@4 6@5 7@6 8@7 9@8 10@9 11@10 12@11 ");
    EXPECT_EQ(ListScroll.Bar.Steps, 4);
    ListScroll.Bar.Value = 4;
    Draw_List();
    EXPECT_EQ(ShownRows(), "4@0 5@1 6@2 7@3 8@4 9@5 10@6 11@7 12@8 13@9 14@10 15@11 ");
    // The list panel shows word 4's letters in its first row.
    int x = 0;
    int y = 0;
    SmallTileSheet.CellOrigin(LetterTile('d'), x, y);
    EXPECT_EQ(window->ScreenPixel(kListX + 51 + 8, kListY + 8),
              SmallTileSheet.Sheet().GetPixel(x + 8, y + 8));
    Puzzle.Words[15].InList = kFalse;  // a word leaves the list
    Puzzle.WordsLeft = 14;
    Scrollbar_Reinit();
    Draw_List();
    EXPECT_EQ(ListScroll.Bar.Value, 3);
    EXPECT_EQ(ShownRows(), "3@0 4@1 5@2 6@3 7@4 8@5 9@6 10@7 11@8 12@9 13@10 14@11 ");
}

TEST_F(ListScreen, TwelveWordsOrFewerNeedNoBar) {
    UseList(12);
    EXPECT_EQ(ListScroll.Bar.InUse, kFalse);
    window->Click(700, 420);  // down arrow
    window->Click(700, 300);  // track
    Step(500);
    EXPECT_EQ(ListScroll.Bar.Value, 1);
    int x = 0;
    int y = 0;
    ArrowButtonSheet.CellOrigin(8, x, y);  // the inactive down arrow
    EXPECT_EQ(window->ScreenPixel(693 + 8, 415 + 8), ArrowButtonSheet.Sheet().GetPixel(x + 8, y + 8));
}

TEST_F(ListScreen, HoldingTheTrackPagesUntilTheKnobReachesThePointer) {
    UseList(30);  // 19 steps
    ASSERT_EQ(ListScroll.Bar.Steps, 19);
    const int bottom = 174 + 240;
    window->Press(700, bottom);
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 12);  // one page at once
    Step(330);
    EXPECT_EQ(ListScroll.Bar.Value, 12);  // the repeat waits 350 ms
    Step(20);
    EXPECT_EQ(ListScroll.Bar.Value, 19);
    EXPECT_EQ(ListScroll.Bar.KnobOffsetY, KnobTravel());
    Step(500);
    EXPECT_EQ(ListScroll.Bar.Value, 19);
    window->Release(700, bottom);
    Step(10);
    EXPECT_FALSE(Timers().tmrScrollbar.Enabled());
    EXPECT_EQ(ShownRows().substr(0, 5), "19@0 ");
}

TEST_F(ListScreen, DraggingTheKnobStopsAtBothEnds) {
    UseList(30);
    window->Press(700, 176);  // on the knob: no page move
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 1);
    window->Move(700, 600, true);
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 19);
    EXPECT_EQ(ListScroll.Bar.KnobOffsetY, KnobTravel());
    window->Move(700, 290, true);  // 114 pixels down the track
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, RoundHalfEven(114 / (KnobTravel() / 18.0)) + 1);
    EXPECT_EQ(ListScroll.Bar.KnobOffsetY, 114);  // the list knob follows the pointer smoothly
    window->Move(700, 0, true);
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 1);
    EXPECT_EQ(ListScroll.Bar.KnobOffsetY, 0);
    window->Release(700, 0);
    Step(10);
}

TEST_F(ListScreen, ArrowsStepAndRepeat) {
    UseList(30);
    window->Press(700, 420);  // down arrow
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 2);
    Step(330);
    EXPECT_EQ(ListScroll.Bar.Value, 2);
    Step(165);  // 350 ms, then every 50 ms
    EXPECT_EQ(ListScroll.Bar.Value, 6);
    window->Move(600, 420, true);  // off the arrow: the repeat stops
    Step(200);
    EXPECT_EQ(ListScroll.Bar.Value, 6);
    window->Release(600, 420);
    window->Press(700, 160);  // up arrow
    window->Release(700, 160);
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 5);
    ListScroll.Bar.Value = 1;
    window->Press(700, 160);
    window->Release(700, 160);
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 1);
}

// The list, its track and knob as on screen (the arrows are left out: a click leaves its arrow lit).
std::vector<platform::Pixel> ListPixels(const testing_support::GameWindow& window) {
    std::vector<platform::Pixel> pixels;
    for (int y = 174; y < 415; ++y)
        for (int x = kListX; x < 709; ++x) pixels.push_back(window.ScreenPixel(x, y));
    return pixels;
}

TEST_F(ListScreen, WheelNotchMovesTheListAsAnArrowClick) {
    UseList(30);
    window->Click(700, 420);  // down arrow
    Step(10);
    ASSERT_EQ(ListScroll.Bar.Value, 2);
    const std::string rowsByArrow = ShownRows();
    const std::vector<platform::Pixel> byArrow = ListPixels(*window);

    UseList(30);
    window->Wheel(560, 300, -1);  // towards the player, over the list
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 2);
    EXPECT_EQ(ShownRows(), rowsByArrow);
    EXPECT_TRUE(ListPixels(*window) == byArrow) << "the wheel draws the list and knob as the arrow does";
    EXPECT_FALSE(Timers().tmrScrollbar.Enabled()) << "no repeat follows a notch";

    window->Wheel(700, 300, -2);  // over the scrollbar: two notches, two rows
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 4);
    window->Wheel(560, 300, 9);  // up past the top stops at the first word
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 1);

    window->Wheel(300, 300, -1);  // over the board
    AppInactive = true;
    window->Wheel(560, 300, -1);
    Step(10);
    AppInactive = false;
    FormEnabled = false;
    window->Wheel(560, 300, -1);
    Step(10);
    FormEnabled = true;
    EXPECT_EQ(ListScroll.Bar.Value, 1) << "away from the list, or with input off, the wheel does nothing";

    UseList(10);  // no bar in use
    window->Wheel(560, 300, -1);
    Step(10);
    EXPECT_EQ(ListScroll.Bar.Value, 1);
    EXPECT_EQ(ShownRows(), "1@0 2@1 3@2 4@3 5@4 6@5 7@6 8@7 9@8 10@9 ");
}

TEST_F(ListScreen, ClicksOnAnEnlargedWindowLandWhereTheyWouldUnscaled) {
    // The down arrow covers x 693..708, y 415..430; each case clicks the first or last window pixel of a
    // picture pixel on or just beside its edge.
    struct Case {
        int x, y;
        bool lastWindowPixel;
        float valueAfter;
    };
    const Case cases[] = {{692, 420, true, 1},
                          {693, 415, false, 2},
                          {708, 430, true, 3},
                          {709, 420, false, 3},
                          {700, 431, false, 3}};
    for (int scale : {1, 2, 3}) {
        platform::MainWindow().SetScale(scale);
        UseList(30);
        for (const Case& c : cases) {
            const int offset = c.lastWindowPixel ? scale - 1 : 0;
            window->Click(c.x * scale + offset, c.y * scale + offset);
            Step(10);
            EXPECT_EQ(ListScroll.Bar.Value, c.valueAfter) << scale << "x at " << c.x << "," << c.y;
        }
    }
    platform::MainWindow().SetScale(1);
}

// The window shows every digit position again: a shorter score leaves nothing of a longer one.
TEST_F(PlayScreenTest, AShorterScoreLeavesNoDigitOfTheLongerOne) {
    Puzzle.Score = 630;
    Draw_Score();
    Puzzle.Score = 0;
    Draw_Score();
    Step();
    for (int y = 120; y < 150; ++y) {
        for (int x = 640; x < 780; ++x)
            ASSERT_EQ(window->ScreenPixel(x, y), BackBuffer.hDC().GetPixel(x, y)) << x << "," << y;
    }
}

TEST_F(PlayScreenTest, TimedClockCountsDownToZeroAndStops) {
    Puzzle.GameType = kTimedGame;
    Puzzle.TimeMinutes = 1;
    Puzzle.TimeSeconds = 0;
    Draw_Time();
    Timers().tmrTime.SetHandler(tmrTime_Timer);
    Timers().tmrTime.SetEnabled(true);
    auto picture = [&] { return ClockPicture(*window); };
    const std::string full = picture();
    Step(1000);
    EXPECT_EQ(Puzzle.TimeMinutes, 0);
    EXPECT_EQ(Puzzle.TimeSeconds, 59);
    EXPECT_NE(picture(), full);
    Step(59000);
    EXPECT_EQ(Puzzle.TimeMinutes, 0);
    EXPECT_EQ(Puzzle.TimeSeconds, 0);
    const std::string zero = picture();
    Step(1000);
    EXPECT_EQ(Puzzle.TimeMinutes, -1);
    EXPECT_EQ(Puzzle.TimeSeconds, 0);
    Step(5000);
    EXPECT_EQ(Puzzle.TimeMinutes, -1);
    EXPECT_EQ(picture(), zero);
    // A clock drawn again after running out shows 00:00 and runs out at the next tick.
    Draw_Time();
    EXPECT_EQ(Puzzle.TimeMinutes, 0);
    EXPECT_EQ(picture(), zero);
    Step(1000);
    EXPECT_EQ(Puzzle.TimeMinutes, -1);
}

// Hidden, the clock leaves the backdrop showing and keeps counting (the time bonus depends on it).
TEST_F(PlayScreenTest, AHiddenClockCountsDownUndrawn) {
    Puzzle.GameType = kTimedGame;
    Puzzle.TimeMinutes = 1;
    Puzzle.TimeSeconds = 0;
    Timers().tmrTime.SetHandler(tmrTime_Timer);
    Timers().tmrTime.SetEnabled(true);
    ::PlayScreen().ShowClock = false;
    const std::string backdrop = ClockPicture(*window);
    Draw_Time();
    Step(1000);
    EXPECT_EQ(Puzzle.TimeSeconds, 59);
    EXPECT_EQ(ClockPicture(*window), backdrop);

    ::PlayScreen().ShowClock = true;
    Draw_Time();
    const std::string shown = ClockPicture(*window);
    EXPECT_NE(shown, backdrop);
    ::PlayScreen().ShowClock = false;
    Draw_Time();
    EXPECT_EQ(ClockPicture(*window), backdrop) << "hiding it takes the shown time away";
}

TEST_F(PlayScreenTest, OtherGamesShowTheInfinitySign) {
    Puzzle.GameType = kClassicGame;
    const platform::Pixel before = window->ScreenPixel(536 + 10, 117 + 10);
    Draw_Time();
    int changed = 0;
    for (int x = 536; x < 536 + Fonts[2].CellWidth(); ++x)
        for (int y = 117; y < 117 + Fonts[2].CellHeight(); ++y) {
            int sx = 0;
            int sy = 0;
            Fonts[2].CellOrigin(11, sx, sy);
            if (Fonts[2].Sheet().GetPixel(sx + x - 536, sy + y - 117) != platform::kMagenta)
                changed += window->ScreenPixel(x, y) == Fonts[2].Sheet().GetPixel(sx + x - 536, sy + y - 117);
        }
    EXPECT_GT(changed, 10);
    (void)before;
    Puzzle.TimeMinutes = 3;
    tmrTime_Timer();
    EXPECT_EQ(Puzzle.TimeMinutes, 3);  // no countdown outside the timed game
}

}  // namespace
}  // namespace play_test
