#pragma once
// The word list's vertical scrollbar: a track with a knob and an up and a down arrow. Pressing the track
// pages towards the pointer and repeats, dragging the knob scrolls directly, the arrows step one word.
#include "play/play_state.h"

// Play screen set-up: the bar at the top, out of use, knob sprite made on BackBuffer, arrows drawn inactive.
void ListScrollbarSetUp();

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
bool ListScrollbarPress(float x, float y);
bool ListScrollbarMove(bool buttonDown, float x, float y);
bool ListScrollbarRelease(float x, float y);
// A double click's second press: the press rules again, the grab taken from the stored pointer position.
void ListScrollbarDblClick(float x, float y);
