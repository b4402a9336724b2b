/*
 * Moves a bar's knob and Value by rules shared by both axes. AlongAxis binds references to the
 * chosen axis's pointer, grab and offset members, so each rule writes straight into the bar. A
 * press records the grab; a page move or a drag then places the knob through SetKnobPosition,
 * which maps pixels to a step from 1 to Steps.
 */
#include "engine/slider_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/game_math.h"

SliderAlongAxis AlongAxis(SliderEntry& bar, SliderAxis axis, float knobLength) {
    if (axis == SliderAxis::Vertical) {
        return {bar.PointerPosY, bar.PointerToKnobY, bar.KnobOffsetY, static_cast<float>(bar.Height),
                knobLength};
    }
    return {bar.PointerPos, bar.PointerToKnob, bar.KnobOffset, static_cast<float>(bar.TrackLength),
            knobLength};
}

int WholeValue(const SliderEntry& bar) { return RoundHalfEven(bar.Value); }

void SetKnobPosition(SliderEntry& bar, SliderAlongAxis along, float pos, bool keepPos) {
    if (pos < 0) {
        along.KnobOffset = 0;
        bar.Value = 1;
    } else if (pos > along.Travel()) {
        along.KnobOffset = along.Travel();
        bar.Value = static_cast<float>(bar.Steps);
    } else {
        const int steps = std::max(bar.Steps, 1);
        // With PixelsPerUnit 2 and pos 7, 7/2 = 3.5 rounds half to even to 4, so Value is 5; the
        // clamp keeps it within 1..Steps.
        const int value = std::clamp(RoundHalfEven(pos / bar.PixelsPerUnit) + 1, 1, steps);
        bar.Value = static_cast<float>(value);
        along.KnobOffset = keepPos ? pos : static_cast<float>(value - 1) * bar.PixelsPerUnit;
    }
}

bool PressInBar(SliderEntry& bar, SliderAlongAxis along, float pointerAlong, bool fromStoredPosition) {
    bar.Held = kTrue;
    along.PointerToKnob =
        fromStoredPosition ? along.PointerPos - along.KnobOffset : pointerAlong - along.KnobOffset;
    bar.Direction = along.PointerToKnob >= 1 ? 1 : -1;
    // A grab offset below 1 or past the knob's length means the press missed the knob.
    const bool onTrack = along.PointerToKnob < 1 || along.PointerToKnob > along.KnobLength;
    if (onTrack && !fromStoredPosition) along.PointerPos = pointerAlong;
    return onTrack;
}

void PageMove(SliderEntry& bar, SliderAlongAxis along) {
    float pos = along.KnobOffset;
    if (along.PointerToKnob < 1 && bar.Direction == -1) {
        pos -= bar.LargeChangePixels;
    } else if (along.PointerToKnob > along.KnobLength && bar.Direction == 1) {
        pos += bar.LargeChangePixels;
    }
    SetKnobPosition(bar, along, pos, false);
    along.PointerToKnob = along.PointerPos - along.KnobOffset;
}

bool DragKnob(SliderEntry& bar, SliderAlongAxis along, float pointerAlong, bool keepPos) {
    along.PointerPos = pointerAlong;
    // A grab outside the knob is a track press, left to the repeated page moves.
    if (along.PointerToKnob < 0 || along.PointerToKnob > along.KnobLength) return false;
    SetKnobPosition(bar, along, along.PointerPos - along.PointerToKnob, keepPos);
    return true;
}
