#pragma once
// The word list's vertical scrollbar: a track with a knob and an up and a down arrow. Pressing the track
// pages towards the pointer and repeats, dragging the knob scrolls directly, the arrows step one word.
#include <array>
#include <cstdint>

#include "engine/flags.h"

// The bar record, laid out like the dialog sliders' record; the list bar moves along y.
struct ListScrollbarEntry {
    int32_t X = 693;
    int32_t Y = 174;
    int32_t TrackLength = 16;  // the track's width
    int32_t Height = 241;      // the track's length
    Flag InUse = kFalse;       // more words than rows
    Flag KnobHighlighted = kFalse;
    Flag Held = kFalse;
    float PointerPosY = 0;
    float PointerToKnobY = 0;
    float KnobOffsetY = 0;
    float Value = 1;  // first list word shown
    int32_t Steps = 1;
    int32_t Max = 0;
    int32_t Min = 12;  // rows shown at once
    float PixelsPerUnit = 1;
    float SmallChange = 1;
    Flag ArrowRepeat = kFalse;
    float LargeChangePixels = 1;
    float LargeChange = 1;
    Flag TrackPressed = kFalse;
    int32_t Direction = 1;
};

struct ListArrowButton {
    int32_t X = 693;
    int32_t Y = 158;
    int32_t Width = 16;
    int32_t Height = 16;
    Flag Highlighted = kFalse;
    Flag Pressed = kFalse;
    Flag InUse = kFalse;
};

struct ListScrollState {
    ListScrollbarEntry Bar;
    std::array<ListArrowButton, 2> Arrows{ListArrowButton{693, 158}, ListArrowButton{693, 415}};
};
inline ListScrollState ListScroll;

// Play screen set-up: the bar at the top, out of use, knob sprite made on BackBuffer, arrows drawn inactive.
void ListScrollbar_SetUp();

// Recomputes the bar from the words in the list and draws the arrows active or inactive.
void Scrollbar_Reinit();
void Draw_Scrollbar();
void Scrollbar_SmallMove_Bullet();
void Scrollbar_LargeMove_Bullet();
// tmrScrollbar's tick.
void tmrScrollbar_Timer();

// Pointer events for the bar and its arrows; each returns true when it ends the caller's handler.
bool ListScrollbar_Press(float x, float y);
bool ListScrollbar_Move(bool buttonDown, float x, float y);
bool ListScrollbar_Release(float x, float y);
// A double click's second press: the press rules again, the grab taken from the stored pointer position.
void ListScrollbar_DblClick(float x, float y);
