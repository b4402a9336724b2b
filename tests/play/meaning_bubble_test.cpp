// The meaning bubble on the play screen through the real window and the virtual clock: the pointer resting
// on a placed word shows it, moving away takes it off without a trace, the setting turns resting off, the
// key M shows the focused word's meaning and a window opening takes the bubble away.
#include "play/meaning_bubble.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "play/play_fixture.h"
#include "play/play_state.h"
#include "render/graphics.h"
#include "shell/keyboard_focus.h"
#include "shell/settings.h"
#include "window_kit/meaning_bubble_picture.h"
#include "window_kit/overlays.h"
#include "window_kit/window_slots.h"

namespace play_test {
namespace {

const std::vector<std::string> kSmall = {"cat#s", "a#o#u", "row#n"};

class MeaningBubbleTest : public PlayScreenTest {
  protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        UsePuzzle(kSmall);
        Place("cat", 0, 0);
        window->Move(5, 5);  // over no word
        Step(1000);
    }

    std::vector<platform::Pixel> Screen() const {
        std::vector<platform::Pixel> pixels;
        pixels.reserve(800 * 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) pixels.push_back(window->PersistentPixel(x, y));
        return pixels;
    }

    void RestOn(const std::string& text) {
        const WordView& word = V(text);
        window->Move(word.X + word.Width / 2, word.Y + word.Height / 2);
        Step(kMeaningRestMs + 100);
    }
};

TEST_F(MeaningBubbleTest, RestingOnAPlacedWordShowsItAndMovingAwayLeavesNoTrace) {
    const std::vector<platform::Pixel> before = Screen();
    const WordView& cat = V("cat");
    window->Move(cat.X + cat.Width / 2, cat.Y + cat.Height / 2);
    Step(kMeaningRestMs / 2);
    EXPECT_FALSE(MeaningBubble.Shown) << "not before the pointer has rested";
    Step(kMeaningRestMs);
    ASSERT_TRUE(MeaningBubble.Shown);
    EXPECT_EQ(MeaningHover.Word, Find("cat"));
    const cEasySprite& bubble = MeaningBubble.Sprite;
    EXPECT_GE(bubble.LastY(), cat.Y + cat.Height) << "below the word, not over it";
    EXPECT_NE(Screen(), before);
    EXPECT_EQ(window->ScreenPixel(bubble.LastX() + 2, bubble.LastY() + 2),
              window->PersistentPixel(bubble.LastX() + 2, bubble.LastY() + 2));

    window->Move(5, 5);
    Step(100);
    EXPECT_FALSE(MeaningBubble.Shown);
    EXPECT_TRUE(Screen() == before) << "the board is as before, pixel for pixel";
}

// Drawing underneath (the clock, the bonus words' glow) lifts the bubble and puts it back on top; what was
// drawn under it shows once it goes.
TEST_F(MeaningBubbleTest, DrawingUnderneathKeepsTheBubbleOnTopAndShowsWhenItGoes) {
    RestOn("cat");
    ASSERT_TRUE(MeaningBubble.Shown);
    const int x = MeaningBubble.Sprite.LastX() + 40;
    const int y = MeaningBubble.Sprite.LastY() + 40;
    const platform::Pixel bubblePixel = window->PersistentPixel(x, y);
    const platform::Pixel red = platform::Rgb(255, 0, 0);
    {
        const OverlayLift lift;
        BackBuffer.hDC().SetPixel(x, y, red);
    }
    CopyToWindow(x, y, 1, 1);
    EXPECT_TRUE(MeaningBubble.Shown);
    EXPECT_EQ(window->PersistentPixel(x, y), bubblePixel) << "the bubble stays on top";
    window->Move(5, 5);
    Step(100);
    EXPECT_EQ(window->PersistentPixel(x, y), red) << "no stale copy of the picture comes back";
}

TEST_F(MeaningBubbleTest, TheSettingTurnsRestingOffAndAPressTakesTheBubbleAway) {
    Settings.ShowMeanings = false;
    ApplySettings();
    RestOn("cat");
    EXPECT_FALSE(MeaningBubble.Shown);
    Settings.ShowMeanings = true;
    ApplySettings();
    RestOn("row");  // a word of the list
    ASSERT_TRUE(MeaningBubble.Shown);
    EXPECT_EQ(MeaningHover.Word, Find("row"));
    const WordView& row = V("row");
    window->Press(row.X + 2, row.Y + 2);
    Step(50);
    EXPECT_FALSE(MeaningBubble.Shown) << "picking the word up";
}

TEST_F(MeaningBubbleTest, KeyMShowsTheFocusedWordAndAnyKeyOrWindowTakesItAway) {
    window->Key(SDLK_TAB);
    Step(100);
    for (int guard = 0; guard < 10 && KeyboardFocusCurrent().part != FocusPart::ListWord; ++guard) {
        window->Key(SDLK_TAB);
        Step(100);
    }
    ASSERT_EQ(KeyboardFocusCurrent().part, FocusPart::ListWord);
    const std::vector<platform::Pixel> focused = Screen();
    window->Key(SDLK_m);
    Step(50);
    ASSERT_TRUE(MeaningBubble.Shown);
    EXPECT_EQ(MeaningHover.Word, KeyboardFocusCurrent().index);
    window->Key(SDLK_LSHIFT);
    Step(50);
    EXPECT_FALSE(MeaningBubble.Shown);
    EXPECT_TRUE(Screen() == focused);

    window->Key(SDLK_m);
    Step(50);
    ASSERT_TRUE(MeaningBubble.Shown);
    CreateCentredWindow(0, 300, 200);
    ShowWindow(0, false);
    EXPECT_FALSE(MeaningBubble.Shown) << "never under a window";
    CloseWindow(0);
    EXPECT_TRUE(Screen() == focused);
}

}  // namespace
}  // namespace play_test
