// The widgets of a dialog window: buttons, text fields, check boxes and sliders, drawn into the window's
// image; a refreshed widget is copied to the stage and the window at once.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/paths.h"
#include "dialogs/dialog_window.h"
#include "engine/game_math.h"
#include "platform/canvas.h"
#include "render/fonts.h"
#include "render/graphics.h"

namespace {

// AddSlider adds this to the knob's x, so the slider's X is the left end of the knob's travel and
// not of the track picture.
constexpr int kKnobTravelStart = 22;  // the knob's travel starts this far into the track picture
constexpr int kFocusMarkGap = 3;
constexpr int kFocusMarkWidth = 2;
constexpr platform::Pixel kFocusMarkColor = platform::Rgb(30, 84, 100);  // the teal of the help headings

struct Piece {
    int x, y, w, h;
};
// The three text-field kinds have distinct widths (52, 131 and 352). SetTextFieldText relies on
// this to find a field's piece from its width alone.
constexpr std::array<Piece, 3> kFieldPieces{{{0, 77, 52, 36}, {111, 54, 131, 36}, {0, 230, 352, 36}}};
constexpr Piece kBoxClear{111, 90, 27, 27};
constexpr Piece kBoxTicked{138, 90, 27, 27};
constexpr Piece kTrack{0, 124, 280, 22};

std::size_t At(int index) { return static_cast<std::size_t>(index); }

platform::Canvas& Image(int slot) { return WindowBitmaps[At(slot)].hDC(); }
const cEasySprite& Sprite(int slot) { return WindowSprites[At(slot)]; }

void DrawPiece(int slot, const Piece& piece, int x, int y) {
    Image(slot).Blit(x, y, piece.w, piece.h, MiscBitmap.hDC(), piece.x, piece.y);
}

// Copies a rectangle of the window image (relative x, y) to the stage and the window.
void Refresh(int slot, int x, int y, int w, int h) {
    // Widgets keep coordinates relative to the window image, and the window sprite's position
    // turns them into stage coordinates.
    const int absX = Sprite(slot).X() + x;
    const int absY = Sprite(slot).Y() + y;
    BackBuffer.hDC().Blit(absX, absY, w, h, Image(slot), x, y);
    CopyToWindow(absX, absY, w, h);
}

// Kinds from the highest down, as long as they fit the mask; at most three.
std::vector<int> ChosenKinds(int32_t mask, int highestKind) {
    std::vector<int> kinds;
    for (int k = highestKind; k >= 0 && kinds.size() < 3; --k) {
        if ((int32_t{1} << k) <= mask) {
            mask -= int32_t{1} << k;
            kinds.push_back(k);
        }
    }
    return kinds;
}

// Left edges of n buttons of width b in a window of width w.
std::vector<int> ButtonColumns(int w, int b, std::size_t n) {
    // For example, w 400 and b 100 give 150 for one button. For two buttons the gap is (400 − 80 −
    // 200) / 2 = 60, capped to 30, so the buttons sit at 85 and 215.
    if (n == 1) return {RoundHalfEven((w - b) / 2.0)};
    if (n == 2) {
        int g = RoundHalfEven((w - 80 - 2 * b) / 2.0);
        // A gap below 10 becomes 20, and the cap then keeps it at 20.
        if (g < 10) g = 20;
        g = std::min(g, 30);
        const int x1 = RoundHalfEven((w - (2 * b + g)) / 2.0);
        return {x1, x1 + b + g};
    }
    if (n == 3) {
        // For w 400 and b 100: (400 − 80 − 300) / 3 rounds to 7, which is clamped to 10, so the
        // left edges are 40, 150 and 260.
        const int g = std::clamp(RoundHalfEven((w - 80 - 3 * b) / 3.0), 10, 30);
        const int x1 = RoundHalfEven((w - (3 * b + 2 * g)) / 2.0);
        return {x1, x1 + b + g, x1 + 2 * (b + g)};
    }
    // More than three kinds never come from ChosenKinds.
    return {};
}

template <std::size_t N>
void LayOut(std::array<ButtonEntry, N>& table, cSpriteBitmaps& sheet, int slot, int y, int32_t mask,
            int width) {
    const std::vector<int> kinds = ChosenKinds(mask, static_cast<int>(N) - 1);
    const std::vector<int> columns = ButtonColumns(WindowBitmaps[At(slot)].Width(), width, kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Each button entry is indexed by its kind, not by its column, so table positions match
        // bits of the mask.
        ButtonEntry& b = table[At(kinds[i])];
        b.InUse = kTrue;
        b.Highlighted = b.Pressed = b.Clicked = kFalse;
        // Buttons are drawn into the window image at relative positions. The entry stores stage
        // coordinates, which are the window sprite's position plus the relative position.
        sheet.TransparentDraw(Image(slot), columns[i], y, kinds[i] * 3 + 1, true);
        b.X = columns[i] + Sprite(slot).X();
        b.Y = y + Sprite(slot).Y();
    }
}

template <typename Entry, std::size_t N>
int FirstFree(const std::array<Entry, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        // Returns −1 when every entry is in use, and callers then add nothing.
        if (!IsSet(table[i].InUse)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void EnsureDialogArt() {
    // The background image serves as the load marker for every dialog sheet, so the art is loaded
    // only once.
    if (!WindowBackground.hDC().IsEmpty()) return;
    WindowBackground.CreateFromFile(base::DataFile("images/misc/wnd_bg.bmp"));
    LoadSheet(HeaderSheet, "images/misc/headers.bmp", 1, static_cast<int>(kTitleArt.size()),
              platform::kMagenta);
    LoadSheet(HeaderDecoSheet, "images/misc/headdeco.bmp", 2, 1, platform::kMagenta);
    LoadSheet(ButtonSheet, "images/misc/buttons.bmp", 3, 15, platform::kWhite);
    LoadSheet(ButtonSheet2, "images/misc/buttons2.bmp", 3, 4, platform::kWhite);
    LoadSheet(SliderBulletSheet, "images/misc/scrbull.bmp", 2, 1, platform::kWhite);
}

void LoadDialogArt() {
    EnsureDialogArt();
    // Loading the art also clears every widget table, unlike EnsureDialogArt, which only loads
    // what is missing.
    Dialogs().Reset();
}

void AddButtons(int slot, int y, int32_t mask) {
    LayOut(Buttons[At(slot)], ButtonSheet, slot, y, mask, kButtonWidth);
}

void AddButtons2(int slot, int y, int32_t mask) {
    LayOut(Buttons2[At(slot)], ButtonSheet2, slot, y, mask, kWideButtonWidth);
}

int AddTextField(int slot, int type, int x, int y, std::string_view allowedChars, int maxLength) {
    const int index = FirstFree(TextFields[At(slot)]);
    // A full text-field table yields −1 and no drawing.
    if (index < 0) return -1;
    // Out-of-range types are clamped to the nearest kind, not refused.
    const Piece& piece = kFieldPieces[At(std::clamp(type, 0, 2))];
    TextFieldEntry& field = TextFields[At(slot)][At(index)];
    // The entry is cleared first so nothing from an earlier field in this index survives.
    field = TextFieldEntry{};
    field.X = x;
    field.Y = y;
    field.AbsX = Sprite(slot).X() + x;
    field.AbsY = Sprite(slot).Y() + y;
    field.Width = piece.w;
    field.Height = piece.h;
    field.InUse = kTrue;
    field.AllowedChars = allowedChars;
    field.MaxLength = maxLength;
    DrawPiece(slot, piece, x, y);
    return index;
}

void SetTextFieldText(int slot, int index, std::string& text, bool refresh) {
    TextFieldEntry& field = TextFields[At(slot)][At(index)];
    // The field must have been made by AddTextField, because the search assumes some piece has
    // this width.
    const Piece& piece = *std::find_if(kFieldPieces.begin(), kFieldPieces.end(),
                                       [&](const Piece& p) { return p.w == field.Width; });
    // Redrawing the empty piece first erases the previous text before the new text is drawn over
    // it.
    DrawPiece(slot, piece, field.X, field.Y);
    const bool hasCaret = !text.empty() && text.back() == '|';
    // The caller's string is changed too: a trailing '|' caret is added while the field has focus
    // and removed when it does not.
    if (IsSet(field.Focused) && !hasCaret) text += '|';
    if (!IsSet(field.Focused) && hasCaret) text.pop_back();
    field.Text = text;
    DrawText(text, field.X + 8, field.Y + 2, Image(slot), 0);
    if (refresh) Refresh(slot, field.X, field.Y, field.Width, field.Height);
}

void AddCheckBox(int slot, int x, int y, int width) {
    const int index = FirstFree(CheckBoxes[At(slot)]);
    if (index < 0) return;
    CheckBoxEntry& box = CheckBoxes[At(slot)][At(index)];
    box =
        CheckBoxEntry{x, y, Sprite(slot).X() + x, Sprite(slot).Y() + y, width, 27, kFalse, kTrue, kFalse, {}};
    DrawPiece(slot, kBoxClear, x, y);
}

void SetCheckBox(int slot, int index, bool checked, bool refresh) {
    CheckBoxEntry& box = CheckBoxes[At(slot)][At(index)];
    box.Checked = ToFlag(checked);
    DrawPiece(slot, checked ? kBoxTicked : kBoxClear, box.X, box.Y);
    // Only the box picture is refreshed, not the label width stored in the entry.
    if (refresh) Refresh(slot, box.X, box.Y, kBoxClear.w, kBoxClear.h);
}

void ShowCheckBoxFocus(int slot, int index, bool focused) {
    CheckBoxEntry& box = CheckBoxes[At(slot)][At(index)];
    box.FocusShown = ToFlag(focused);
    // Three pixels round the box and its label, inside the gap to the next row of boxes.
    const int x = box.X - kFocusMarkGap;
    const int y = box.Y - kFocusMarkGap;
    const int w = box.Width + 2 * kFocusMarkGap;
    const int h = box.Height + 2 * kFocusMarkGap;
    if (!focused) {
        // The focus marks are painted only on the stage, never in the window image. Copying the
        // image back over the same rectangle therefore erases them.
        Refresh(slot, x, y, w, h);
        return;
    }
    const int absX = Sprite(slot).X() + x;
    const int absY = Sprite(slot).Y() + y;
    platform::Canvas& stage = BackBuffer.hDC();
    for (const platform::Rect& edge : {platform::Rect{absX, absY, w, kFocusMarkWidth},
                                       platform::Rect{absX, absY + h - kFocusMarkWidth, w, kFocusMarkWidth},
                                       platform::Rect{absX, absY, kFocusMarkWidth, h},
                                       platform::Rect{absX + w - kFocusMarkWidth, absY, kFocusMarkWidth, h}})
        stage.Fill(edge, kFocusMarkColor);
    CopyToWindow(absX, absY, w, h);
}

void AddSlider(int slot, int x, int y) {
    const int index = FirstFree(Sliders[At(slot)]);
    // Only the first two slider entries of a slot get a knob. A third slider is not added.
    if (index < 0 || index > 1) return;
    cSprite& knob = SliderKnobs[At(slot)][At(index)];
    knob.SetSpriteData(&SliderBulletSheet);
    knob.Create();
    SliderEntry& slider = Sliders[At(slot)][At(index)];
    slider = SliderEntry{};
    slider.X = x + kKnobTravelStart;
    slider.Y = y;
    slider.AbsX = Sprite(slot).X() + slider.X;
    slider.AbsY = Sprite(slot).Y() + y;
    slider.InUse = kTrue;
    // These values come from the defaults that SliderEntry{} leaves in TrackLength, Max, Min and
    // LargeChange. The knob's travel is the track length minus one knob cell, spread over the
    // value range.
    slider.PixelsPerUnit = static_cast<float>(slider.TrackLength - SliderBulletSheet.CellWidth()) /
                           static_cast<float>(slider.Max - slider.Min);
    slider.LargeChangePixels = slider.LargeChange * slider.PixelsPerUnit;
    knob.SetX(slider.X);
    knob.SetY(y);
    DrawPiece(slot, kTrack, x, y);
}

void DrawSliderKnob(int slot, int index, bool refresh) {
    SliderEntry& slider = Sliders[At(slot)][At(index)];
    cSprite& knob = SliderKnobs[At(slot)][At(index)];
    const int x = slider.X + RoundHalfEven(slider.KnobOffset);
    // The order matters. The old background is put back before the move, and the new one is saved
    // before drawing, so the next call can erase this knob.
    knob.RestoreBackground(Image(slot));
    knob.SetX(x);
    knob.StoreBackground(Image(slot), x, slider.Y);
    // The highlighted knob uses sheet cell 2 and the plain knob uses cell 1.
    knob.TransparentDraw(Image(slot), x, slider.Y, IsSet(slider.KnobHighlighted) ? 2 : 1, true);
    // The refresh spans the whole track length, which covers the knob's old and new positions.
    if (refresh) Refresh(slot, slider.X, slider.Y, slider.TrackLength, slider.Height);
}
