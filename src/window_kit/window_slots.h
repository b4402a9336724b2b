#pragma once
// In-game windows: a framed, tiled panel composed off screen and laid over the current screen with
// a short opening animation, carrying image buttons, one-line text fields, check boxes and sliders.
// Slot 0 holds the ordinary window, slot 1 a confirmation over it, slot 2 the "GAME PAUSED" notice of a
// suspended game (no widgets). The stage is always BackBuffer; a window lives in it while it is open, so the
// code that draws underneath lifts it first (window_kit/overlays.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/slider_entry.h"
#include "render/bitmap.h"
#include "render/buttons.h"
#include "render/sprite.h"
#include "render/sprite_bitmaps.h"
#include "window_kit/button_kinds.h"
#include "window_kit/title_pictures.h"
#include "window_kit/window_frame.h"
#include "window_kit/window_stack.h"

// The art: the titles and their ornaments, the two button sheets, the slider knob.
inline cSpriteBitmaps HeaderSheet;
inline cSpriteBitmaps HeaderDecoSheet;
inline cSpriteBitmaps ButtonSheet;
inline cSpriteBitmaps ButtonSheet2;
inline cSpriteBitmaps SliderBulletSheet;

// Loads the art under images/misc/ unless it is loaded (a missing file leaves its picture empty): the first
// window to open does, so that the menu does not carry the pictures of windows not opened yet.
void EnsureWindowArt();
// The art, and every button entry sized.
void LoadWindowArt();

bool WindowOpen(int slot);
// The slot that takes input: 1 when open, else 0 when open, else -1.
int TopWindowSlot();
bool AnyWindowOpen();  // slot 0 or 1

// Builds the framed, tiled, empty window image; centred windows sit 20 pixels above the middle. Nothing is
// shown yet.
void CreateWindow(int slot, int width, int height, bool centre, int& x, int& y);
void CreateCentredWindow(int slot, int width, int height);
// The window look on any picture: the interior tiles and the frame round the edge.
void DrawWindowFrame(platform::Canvas& dc, int width, int height);
// The title picture with its ornaments, into the window image.
void DrawWindowTitle(int slot, TitlePicture title, int y);
// Up to three buttons of the kinds in mask, highest kind on the left, at y of the window.
void AddButtons(int slot, int y, int32_t mask);
// The wide buttons whose commands are in mask (WideCommandOf).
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
void DrawWindowText(int slot, std::string_view text, int x, int y);
void DrawWindowTextCentred(int slot, std::string_view text, int y, int font = 0);

// Puts the window on the stage and the window; animate opens it from its middle line (2 ms a step, cut
// short by WaitAbort).
void ShowWindow(int slot, bool animate);
// Moves the window (-1 keeps a coordinate) and shows its current image.
void RedrawWindow(int slot, int newX, int newY);
void CloseWindow(int slot);
