// The dialog window toolkit on its own: button layout, text-field caret, the slots' stacking and closing
// without a trace.
#include "dialogs/dialog_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/paths.h"
#include "dialogs/dialog_kinds.h"
#include "platform/window.h"
#include "render/graphics.h"
#include "support/game_window.h"

namespace {

// Each test starts from a fresh window over an 800 x 600 backdrop in one plain colour, and ends
// with every dialog slot reset.
class DialogWindow : public ::testing::Test {
  protected:
    // The program data directory is set first, so that the fonts, misc.bmp and dialog art loaded
    // after it come from the content tree.
    void SetUp() override {
        base::SetProgramDataDir(KORVANE_CONTENT_DIR);
        window_ = std::make_unique<testing_support::GameWindow>();
        LoadGameFonts();
        MiscBitmap.CreateFromFile(base::DataFile("images/misc/misc.bmp"));
        LoadDialogArt();
        // The plain backdrop is copied to the window so that later checks have a known screen to
        // compare against when a dialog closes.
        BackBuffer.CreateAtSize(800, 600);
        BackBuffer.hDC().FillAll(0x204060);
        CopyToWindow(0, 0, 800, 600);
    }
    void TearDown() override {
        Dialogs().Reset();
        window_.reset();
    }

    // The chosen kinds from left to right, with their x inside the window.
    static std::vector<std::pair<int, int>> LaidOut(int slot) {
        std::vector<std::pair<int, int>> kinds;
        for (int k = 0; k < kButtonKindCount; ++k) {
            const ButtonEntry& b = Buttons[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
            if (IsSet(b.InUse))
                kinds.emplace_back(b.X - WindowSprites[static_cast<std::size_t>(slot)].X(), k);
        }
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }

    std::unique_ptr<testing_support::GameWindow> window_;
};

TEST_F(DialogWindow, ButtonsAreLaidOutHighestKindFirstWithLimitedGaps) {
    struct Case {
        int width;
        int32_t mask;
        std::vector<std::pair<int, int>> expected;  // (x, kind) left to right
    };
    // Neighbouring buttons are 153 pixels apart, which is a 123-pixel button plus a 30-pixel gap,
    // and the row is centred. For width 440 with two buttons: (440 - (2 * 123 + 30)) / 2 = 82. For
    // width 605 with three buttons: (605 - (3 * 123 + 2 * 30)) / 2 = 88.
    const std::vector<Case> cases{
        {440, CommandOf(kButtonCancel) | CommandOf(kButtonOk), {{82, 1}, {235, 0}}},  // gap 57 -> 30
        {605, 0x7000, {{88, 14}, {241, 13}, {394, 12}}},                              // gap 52 -> 30
        {320, CommandOf(kButtonCancel) | CommandOf(kButtonOk), {{27, 1}, {170, 0}}},  // gap -3 -> 20
        {420, 129, {{72, 7}, {225, 0}}},
        {320, CommandOf(kButtonOk), {{98, 1}}},  // 98.5 rounds to even
    };
    for (const Case& c : cases) {
        CreateCentredDialogWindow(0, c.width, 300);
        AddButtons(0, 220, c.mask);
        EXPECT_EQ(LaidOut(0), c.expected) << "width " << c.width << ", mask " << c.mask;
        // Every button in a row shares one Y: the window's Y plus the offset passed to AddButtons.
        EXPECT_EQ(Buttons[0][static_cast<std::size_t>(c.expected[0].second)].Y, WindowSprites[0].Y() + 220);
        CloseDialogWindow(0);
    }
}

TEST_F(DialogWindow, CentredWindowSitsTwentyPixelsAboveTheMiddle) {
    CreateCentredDialogWindow(0, 441, 251);
    EXPECT_EQ(WindowSprites[0].X(), 180);  // 179.5 rounds to even
    EXPECT_EQ(WindowSprites[0].Y(), 154);  // 174.5 - 20 = 154.5 rounds to even
}

TEST_F(DialogWindow, FocusAddsAndRemovesTheCaret) {
    CreateCentredDialogWindow(0, 480, 350);
    const int field = AddTextField(0, 1, 205, 150, "*", 20);
    // The text out-parameter receives what the field shows. With focus it gets a trailing caret,
    // and without focus it gets the bare text.
    std::string text;
    TextFields[0][static_cast<std::size_t>(field)].Focused = kTrue;
    SetTextFieldText(0, field, text, false);
    EXPECT_EQ(text, "|");
    TextFields[0][static_cast<std::size_t>(field)].Focused = kFalse;
    SetTextFieldText(0, field, text, false);
    EXPECT_EQ(text, "");
    // The caret is only added to the displayed string and is never stored in the field's own Text.
    EXPECT_EQ(TextFields[0][static_cast<std::size_t>(field)].Text, "");
    EXPECT_EQ(TextFields[0][static_cast<std::size_t>(field)].Width, 131);
}

// An odd height too: the opening unfolds from a middle that falls between two rows.
class DialogWindowHeight : public DialogWindow, public ::testing::WithParamInterface<int> {};

TEST_P(DialogWindowHeight, WindowsOpenOverTheScreenAndCloseWithoutATrace) {
    // The screen is captured before any dialog opens, so the sweep at the end can prove that
    // nothing was left behind.
    const platform::Canvas before = platform::MainWindow().Screen();
    const int height = GetParam();
    CreateCentredDialogWindow(0, 440, height);
    DrawDialogTitle(0, TitlePicture::Options, 55);
    AddButtons(0, 420, CommandOf(kButtonCancel) | CommandOf(kButtonOk));
    ShowDialogWindow(0, true);
    // Advancing the window gives the opening time to finish before its pixels are compared.
    window_->Advance(50);
    ASSERT_TRUE(DialogOpen(0));
    const int cx = WindowSprites[0].X() + 220;
    const int cy = WindowSprites[0].Y() + 250;
    // One point inside the window must match the window's bitmap on both the visible screen and
    // the persistent layer.
    EXPECT_EQ(window_->ScreenPixel(cx, cy), WindowBitmaps[0].hDC().GetPixel(220, 250));
    EXPECT_EQ(window_->PersistentPixel(cx, cy), WindowBitmaps[0].hDC().GetPixel(220, 250));

    // Slot 1 opens over slot 0. Closing it must hand the top back to slot 0 and leave slot 0's
    // pixels and buttons in place.
    CreateCentredDialogWindow(1, 420, 260);
    ShowDialogWindow(1, false);
    EXPECT_EQ(TopDialogSlot(), 1);
    CloseDialogWindow(1);
    EXPECT_EQ(TopDialogSlot(), 0);
    EXPECT_TRUE(IsSet(Buttons[0][kButtonOk].InUse)) << "closing slot 1 leaves slot 0's widgets";
    EXPECT_EQ(window_->ScreenPixel(cx, cy), WindowBitmaps[0].hDC().GetPixel(220, 250));

    // Once the last slot is closed, its buttons are released and, after a few frames, every
    // sampled pixel must be back to the captured screen.
    CloseDialogWindow(0);
    window_->Advance(20);
    EXPECT_FALSE(AnyDialogOpen());
    EXPECT_FALSE(IsSet(Buttons[0][kButtonOk].InUse));
    const int bottom = WindowSprites[0].Y() + height;
    // The rows are sampled every 7 pixels, except for the five rows around the window's bottom
    // edge, which are all checked. This is where an odd height leaves the unfold's middle between
    // two rows.
    for (int y = 0; y < 600; y += (y >= bottom - 2 && y <= bottom + 2) ? 1 : 7) {
        for (int x = 0; x < 800; x += 7) {
            ASSERT_EQ(window_->ScreenPixel(x, y), before.GetPixel(x, y)) << x << ", " << y;
            ASSERT_EQ(window_->PersistentPixel(x, y), before.GetPixel(x, y)) << x << ", " << y;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(EvenAndOdd, DialogWindowHeight, ::testing::Values(500, 535));

}  // namespace
