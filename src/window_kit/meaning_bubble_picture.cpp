/*
 * Draws the meaning bubble into its own bitmap and lays it on BackBuffer as a sprite beside a
 * word, then takes it off again. MeaningBubbleText lays the meaning out at the bubble's text
 * width, measuring with font 0. ShowMeaningBubble sizes the bitmap to those lines, frames it and
 * writes them in. It then places the bubble, saves what lies under it and copies the rectangle to
 * the window. HideMeaningBubble puts back that saved background, so Shown must be true only while
 * a background is held.
 */
#include "window_kit/meaning_bubble_picture.h"

#include <algorithm>

#include "platform/window.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "window_kit/window_frame.h"

namespace {

constexpr int kInset = kWindowFrame + 6;  // the text starts a little inside the frame's inner edge
constexpr int kHeadingGap = 4;            // between the heading and the meaning, the meaning and the source
constexpr int kWordGap = 4;               // between the word and the bubble

}  // namespace

MeaningText MeaningBubbleText(const MeaningLookup& lookup) {
    return LayOutMeaning(
        lookup, [](std::string_view text) { return MeasureText(text, 0); }, kMeaningBubbleTextWidth);
}

void ShowMeaningBubble(const MeaningText& text, int wordX, int wordY, int wordWidth, int wordHeight) {
    // The earlier bubble's saved background goes back before the new one is stored. Otherwise the
    // old bubble would be saved as background and left on screen.
    HideMeaningBubble();
    const int line = Fonts[0].CellHeight();
    const int sourceLine = text.Source.empty() ? 0 : Fonts[kSmallTextFont].CellHeight() + kHeadingGap;
    const int lines = static_cast<int>(text.Lines.size());
    const int width = kMeaningBubbleTextWidth + 2 * kInset;
    // The inset above and below, one line for the heading plus one per meaning line, and the
    // heading gap. With a source, a small-font line and its gap are added. For example, three
    // meaning lines of 20 pixels and no source give 2 * kInset + 80 + 4.
    const int height = 2 * kInset + line * (1 + lines) + kHeadingGap + sourceLine;
    cBitmap& picture = MeaningBubble.Picture;
    picture.CreateAtSize(width, height);
    platform::Canvas& dc = picture.hDC();
    DrawWindowFrame(dc, width, height);
    int y = kInset;
    const std::string heading =
        text.PartOfSpeech.empty() ? text.Word : text.Word + " (" + text.PartOfSpeech + ")";
    DrawText(heading, kInset, y, dc, 0);
    y += line + kHeadingGap;
    for (const std::string& meaning : text.Lines) {
        DrawText(meaning, kInset, y, dc, 0);
        y += line;
    }
    if (!text.Source.empty()) DrawText("Source: " + text.Source, kInset, y + kHeadingGap, dc, kSmallTextFont);

    // The bubble is centred on the word, then kept inside the window. For example, a 40-wide word
    // at x 100 and a bubble 300 wide give 100 - 130 = -30, clamped to 0. The max with 0 keeps the
    // clamp range valid when the bubble is wider than the window.
    const int x =
        std::clamp(wordX + (wordWidth - width) / 2, 0, std::max(0, platform::Window::kWidth - width));
    int top = wordY + wordHeight + kWordGap;
    // The bubble goes below the word unless it would run off the bottom, and then above it. The
    // clamp that follows keeps it on screen even when neither place fits.
    if (top + height > platform::Window::kHeight) top = wordY - kWordGap - height;
    top = std::clamp(top, 0, std::max(0, platform::Window::kHeight - height));
    cEasySprite& sprite = MeaningBubble.Sprite;
    sprite.SetSpriteData(&picture);
    sprite.Create();
    // The background is stored before the sprite is drawn, because HideMeaningBubble and
    // OverlayLift restore exactly this copy.
    sprite.StoreBackground(BackBuffer.hDC(), x, top);
    sprite.DirectBltSprite(BackBuffer.hDC(), x, top);
    CopyToWindow(x, top, width, height);
    MeaningBubble.Shown = true;
}

void HideMeaningBubble() {
    if (!MeaningBubble.Shown) return;
    MeaningBubble.Shown = false;
    cEasySprite& sprite = MeaningBubble.Sprite;
    sprite.RestoreBackground(BackBuffer.hDC());
    CopyToWindow(sprite.LastX(), sprite.LastY(), sprite.Width(), sprite.Height());
}
