#pragma once
// The rules shared by the word-list scrollbar (along y) and the window sliders (along x): where the knob
// goes for a page move or a drag, and what Value follows. Drawing and effects stay with the callers.
#include "engine/slider_entry.h"

enum class SliderAxis { Horizontal, Vertical };

// The members of a bar that move along its axis, and the lengths the rules need.
struct SliderAlongAxis {
    float& PointerPos;
    float& PointerToKnob;
    float& KnobOffset;
    float TrackLength;  // the whole track along the axis
    float KnobLength;   // the knob's size along the axis
    float Travel() const { return TrackLength - KnobLength; }
};
SliderAlongAxis AlongAxis(SliderEntry& bar, SliderAxis axis, float knobLength);

// Value rounded half to even, as the game compares whole values.
int WholeValue(const SliderEntry& bar);

// Puts the knob at pos along the track and Value with it; keepPos leaves the knob exactly at pos (the list
// knob follows a drag smoothly), otherwise it snaps to Value.
void SetKnobPosition(SliderEntry& bar, SliderAlongAxis along, float pos, bool keepPos);
// A press in the bar: stores the grab and the direction; true when it is on the track beside the knob
// (the caller then pages at once and starts the repeat). fromStoredPosition takes the pointer from the
// last press (a double click).
bool PressInBar(SliderEntry& bar, SliderAlongAxis along, float pointerAlong, bool fromStoredPosition);
// One page towards the pressed point; never turns round once the knob reached it.
void PageMove(SliderEntry& bar, SliderAlongAxis along);
// A drag step with the button held: false when the press was on the track (the caller re-arms the repeat).
bool DragKnob(SliderEntry& bar, SliderAlongAxis along, float pointerAlong, bool keepPos);
