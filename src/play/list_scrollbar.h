#pragma once
// The word list's vertical scrollbar: a track with a knob and an up and a down arrow. Pressing the track
// pages towards the pointer and repeats, dragging the knob scrolls directly, the arrows step one word.
#include <array>

#include "render/buttons.h"
#include "render/slider_entry.h"

// The list bar: the shared bar record (it moves along y) with its track at (693, 174), 16 x 241.
inline SliderEntry ListScrollbarAtTop() {
    SliderEntry bar;
    bar.X = 693;
    bar.Y = 174;
    bar.TrackLength = 16;
    bar.Height = 241;
    bar.Steps = 1;
    bar.Max = 0;
    bar.Min = 12;
    bar.LargeChangePixels = 1;
    bar.LargeChange = 1;
    return bar;
}

inline ButtonEntry ListArrow(int y) {
    ButtonEntry arrow{693, y, 16, 16};
    return arrow;
}

struct ListScrollState {
    SliderEntry Bar = ListScrollbarAtTop();
    // 0 up, 1 down.
    std::array<ButtonEntry, 2> Arrows{ListArrow(158), ListArrow(415)};
};
inline ListScrollState ListScroll;

// Play screen set-up: the bar at the top, out of use, knob sprite made on BackBuffer, arrows drawn inactive.
void ListScrollbar_SetUp();

// Recomputes the bar from the words in the list and draws the arrows active or inactive.
void Scrollbar_Reinit();
void Draw_Scrollbar();
void Scrollbar_SmallMove_Bullet();
void Scrollbar_LargeMove_Bullet();
// The arrows' step taken |steps| times, up for steps < 0; a held arrow's repeat keeps its own direction.
void Scrollbar_StepBy(int steps);
// tmrScrollbar's tick.
void tmrScrollbar_Timer();

// Pointer events for the bar and its arrows; each returns true when it ends the caller's handler.
bool ListScrollbar_Press(float x, float y);
bool ListScrollbar_Move(bool buttonDown, float x, float y);
bool ListScrollbar_Release(float x, float y);
// A double click's second press: the press rules again, the grab taken from the stored pointer position.
void ListScrollbar_DblClick(float x, float y);
