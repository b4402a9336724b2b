#pragma once
// One record for every bar with a track and a knob: the window sliders move along x and use the plain
// members, the word-list scrollbar moves along y and uses the members ending in Y.
#include <cstdint>

#include "engine/flags.h"

struct SliderEntry {
    int32_t X = 0;  // where the knob's travel starts (relative to a window while it is built)
    int32_t Y = 0;
    int32_t AbsX = 0;
    int32_t AbsY = 0;
    int32_t TrackLength = 236;  // a slider's knob travel; the list bar's width
    int32_t Height = 22;        // a slider's height; the list bar's track length
    Flag InUse = kFalse;
    Flag KnobHighlighted = kFalse;
    Flag Held = kFalse;  // from a press inside the bar until the release
    float PointerPos = 0;
    float PointerPosY = 0;
    float PointerToKnob = 0;
    float PointerToKnobY = 0;
    float KnobOffset = 0;
    float KnobOffsetY = 0;
    float Value = 1;  // 1..Steps
    int32_t Steps = 101;
    int32_t Max = 101;
    int32_t Min = 1;
    float PixelsPerUnit = 1;
    float SmallChange = 1;
    Flag ArrowRepeat = kFalse;
    float LargeChangePixels = 11;
    float LargeChange = 11;
    Flag TrackPressed = kFalse;  // held on the track beside the knob: repeated page moves
    int32_t Direction = 1;       // the side of the knob that was pressed
};
