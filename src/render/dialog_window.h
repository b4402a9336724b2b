#pragma once
// In-window dialog windows: a framed, tiled panel composed off screen and laid over the current screen with
// a short opening animation, carrying image buttons, one-line text fields, check boxes and sliders.
// Slot 0 holds the ordinary window, slot 1 a confirmation over it, slot 2 the "GAME PAUSED" notice of a
// suspended game (no widgets). The stage is always BackBuffer; a window lives in it while it is open, so the
// code that draws underneath lifts it first (render/overlays.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "render/bitmap.h"
#include "render/buttons.h"
#include "render/dialog_kinds.h"
#include "render/slider_entry.h"
#include "render/sprite.h"
#include "render/sprite_bitmaps.h"

inline constexpr int kDialogSlots = 3;
inline constexpr int kWidgetSlots = 2;  // slots 0 and 1 have widgets
inline constexpr int kTextFieldsPerSlot = 6;
inline constexpr int kCheckBoxesPerSlot = 5;
inline constexpr int kSlidersPerSlot = 5;  // only 0 and 1 can be made: one knob sprite each
inline constexpr int kFrameBand = 28;      // a press this close to a window's edge drags it
inline constexpr int kWindowFrame = 27;    // frame pieces are 27 pixels thick

struct TextFieldEntry {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t AbsX = 0;
    int32_t AbsY = 0;
    int32_t Width = 0;  // 52, 131 or 352 by field type
    int32_t Height = 36;
    std::string Text;  // ends with the caret "|" while Focused
    Flag Focused = kFalse;
    Flag InUse = kFalse;
    std::string AllowedChars;   // "*" allows every character
    int32_t MaxLength = 0;      // not counting the caret
    Flag PointerOver = kFalse;  // the I-beam pointer is shown for the field
};

struct CheckBoxEntry {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t AbsX = 0;
    int32_t AbsY = 0;
    int32_t Width = 0;  // the box and its label
    int32_t Height = 27;
    Flag Checked = kFalse;
    Flag InUse = kFalse;
    Flag FocusShown = kFalse;  // the keyboard focus mark is drawn round it
};

template <typename T, std::size_t N>
using PerSlot = std::array<std::array<T, N>, kWidgetSlots>;

inline std::array<cBitmap, kDialogSlots> WindowBitmaps;
inline std::array<cEasySprite, kDialogSlots> WindowSprites;  // active while the window is open
inline PerSlot<ButtonEntry, kButtonKindCount> Buttons;       // entry = kind
inline PerSlot<ButtonEntry, kWideButtonKindCount> Buttons2;
inline PerSlot<TextFieldEntry, kTextFieldsPerSlot> TextFields;
inline PerSlot<CheckBoxEntry, kCheckBoxesPerSlot> CheckBoxes;
inline PerSlot<SliderEntry, kSlidersPerSlot> Sliders;
inline PerSlot<cSprite, 2> SliderKnobs;
// The key of the window the commands belong to.
inline std::string CurrentDialog;
// 2^kind of the clicked ButtonSheet button (0: none pending); DialogCommand2 the same for ButtonSheet2.
inline int32_t DialogCommand = 0;
inline int32_t DialogCommand2 = 0;

// The art: the window interior tile, titles and their ornaments, the two button sheets, the slider knob.
inline cBitmap WindowBackground;
inline cSpriteBitmaps HeaderSheet;
inline cSpriteBitmaps HeaderDecoSheet;
inline cSpriteBitmaps ButtonSheet;
inline cSpriteBitmaps ButtonSheet2;
inline cSpriteBitmaps SliderBulletSheet;

// Loads the art under images/misc/ (a missing file leaves its picture empty) and sizes every button entry.
void LoadDialogArt();
// Closes every window and clears the tables and commands (a new game session or a test).
void ResetDialogs();

bool DialogOpen(int slot);
// The slot that takes input: 1 when open, else 0 when open, else -1.
int TopDialogSlot();
bool AnyDialogOpen();  // slot 0 or 1

// Builds the framed, tiled, empty window image; centred windows sit 20 pixels above the middle. Nothing is
// shown yet.
void CreateDialogWindow(int slot, int width, int height, bool centre, int& x, int& y);
void CreateCentredDialogWindow(int slot, int width, int height);
// The window look on any picture: the interior tiles and the frame round the edge.
void DrawWindowFrame(platform::Canvas& dc, int width, int height);
// Title picture 1..14 with its ornaments, into the window image.
void DrawDialogTitle(int slot, int title, int y);
// Up to three buttons of the kinds in mask, highest kind on the left, at y of the window.
void AddButtons(int slot, int y, int32_t mask);
void AddButtons2(int slot, int y, int32_t mask);
// Field type 0, 1 or 2 (52, 131 or 352 wide). Returns the field's index.
int AddTextField(int slot, int type, int x, int y, std::string_view allowedChars, int maxLength);
// Stores the text with the caret added or removed by the focus, draws it; refresh shows it at once.
void SetTextFieldText(int slot, int field, std::string& text, bool refresh);
void AddCheckBox(int slot, int x, int y, int width);
void SetCheckBox(int slot, int box, bool checked, bool refresh);
// The keyboard focus mark round a check box and its label: drawn over the window on the stage only, so
// taking it away is showing the window image there again.
void ShowCheckBoxFocus(int slot, int box, bool focused);
void AddSlider(int slot, int x, int y);
void DrawSliderKnob(int slot, int slider, bool refresh);
// Text in font 0 into the window image; centred across the window's width.
void DrawDialogText(int slot, std::string_view text, int x, int y);
void DrawDialogTextCentred(int slot, std::string_view text, int y, int font = 0);

// Puts the window on the stage and the window; animate opens it from its middle line (2 ms a step, cut
// short by WaitAbort).
void ShowDialogWindow(int slot, bool animate);
// Moves the window (-1 keeps a coordinate) and shows its current image.
void RedrawDialogWindow(int slot, int newX, int newY);
void CloseDialogWindow(int slot);
