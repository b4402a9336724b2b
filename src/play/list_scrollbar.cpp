/*
 * Runs the vertical scrollbar beside the word list, with its two arrows, track and knob, drawing
 * into BackBuffer and onto the window. Scrollbar_Reinit derives the range and pixel scale from
 * Puzzle.WordsLeft. Pointer presses, moves and releases set Held, TrackPressed, ArrowRepeat and
 * the arrows' Highlighted and Pressed flags, and tmrScrollbar repeats a page or a step while those
 * flags stay set. A change in the whole Value redraws the list through Draw_List; a change in the
 * knob offset redraws the knob.
 */
#include "play/list_scrollbar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "base/paths.h"
#include "engine/slider_rules.h"
#include "platform/window.h"
#include "play/list_drawing.h"
#include "render/graphics.h"
#include "session/form_timers.h"
#include "session/game_session.h"

namespace {

SliderEntry& Bar() { return ListScroll.Bar; }
float KnobHeight() { return static_cast<float>(ListBulletSheet.CellHeight()); }
// Travel is the bar's height less the knob's, spread over Max - 12 steps in Scrollbar_Reinit.
float KnobTravel() { return static_cast<float>(Bar().Height) - KnobHeight(); }
SliderAlongAxis AlongY() { return AlongAxis(Bar(), SliderAxis::Vertical, KnobHeight()); }

// Arrow a (0 up, 1 down) in one of its four pictures (0 normal, 1 highlighted, 2 pressed, 3 inactive),
// into BackBuffer and onto the window.
void DrawArrow(int a, int state) {
    const ButtonEntry& arrow = ListScroll.Arrows[static_cast<std::size_t>(a)];
    // Four cells per arrow counting from 1: the up arrow uses cells 1..4 and the down arrow 5..8,
    // with state picking one of them.
    ArrowButtonSheet.DirectBltSprite(BackBuffer.hDC(), arrow.X, arrow.Y, 4 * a + 1 + state);
    CopyToWindow(arrow.X, arrow.Y, arrow.Width, arrow.Height);
}

bool InTrack(float x, float y) {
    const SliderEntry& bar = Bar();
    return ButtonHit(ButtonEntry{bar.X, bar.Y, bar.TrackLength, bar.Height}, x, y);
}

bool InKnob(float x, float y) {
    const float left = static_cast<float>(ListKnob.X());
    const float top = static_cast<float>(ListKnob.Y());
    return x >= left && y >= top && x < left + static_cast<float>(ListBulletSheet.CellWidth()) &&
           y < top + KnobHeight();
}

void RedrawAfterMove(float oldOffset, int oldValue) {
    if (Bar().KnobOffsetY != oldOffset) Draw_Scrollbar();
    if (WholeValue(Bar()) != oldValue) Draw_List();
}

void StartRepeat(int interval, Flag& flag) {
    flag = kTrue;
    Timers().tmrScrollbar.SetInterval(interval);
    Timers().tmrScrollbar.SetEnabled(true);
}

// A press on the track (not the knob) pages at once and repeats after 350 ms.
void PressTrack(float y, bool fromStoredPosition) {
    // PressInBar judges the press from its offset along the bar; only when it reports a hit does a
    // page move run and the repeat start.
    if (PressInBar(Bar(), AlongY(), y - static_cast<float>(Bar().Y), fromStoredPosition)) {
        Scrollbar_LargeMove_Bullet();
        StartRepeat(350, Bar().TrackPressed);
    }
}

void PressArrow(int a) {
    ButtonEntry& arrow = ListScroll.Arrows[static_cast<std::size_t>(a)];
    DrawArrow(a, 2);
    PlaySample(kSoundButton);
    arrow.Highlighted = kTrue;
    arrow.Pressed = kTrue;
    // SmallChange keeps its size, and the arrow sets its sign: negative for up, positive for down.
    const float step = std::abs(Bar().SmallChange);
    Bar().SmallChange = a == 0 ? -step : step;
    Scrollbar_SmallMove_Bullet();
    StartRepeat(350, Bar().ArrowRepeat);
}

bool PressAt(float x, float y, bool dblClick) {
    // An unused bar takes no press, so the caller gets false for any point.
    if (!IsSet(Bar().InUse)) return false;
    if (InTrack(x, y)) {
        PressTrack(y, dblClick);
        return true;
    }
    for (int a = 0; a < 2; ++a) {
        if (ButtonHit(ListScroll.Arrows[static_cast<std::size_t>(a)], x, y)) {
            PressArrow(a);
            return true;
        }
    }
    return false;
}

}  // namespace

void ListScrollbarSetUp() {
    ArrowButtonSheet.CreateFromFile(base::DataFile("images/game/buttons1.bmp"), 4, 2, {}, platform::kWhite);
    ListKnob.SetSpriteData(&ListBulletSheet);
    ListKnob.Create();
    ListKnob.SetX(693);
    ListKnob.SetY(174);
    ListScroll = ListScrollState{};
    // Each arrow starts in cell 4 * a + 4, its inactive picture, until Scrollbar_Reinit redraws
    // them.
    for (int a = 0; a < 2; ++a)
        ArrowButtonSheet.DirectBltSprite(BackBuffer.hDC(), ListScroll.Arrows[static_cast<std::size_t>(a)].X,
                                         ListScroll.Arrows[static_cast<std::size_t>(a)].Y, 4 * a + 4);
}

void Scrollbar_Reinit() {
    SliderEntry& bar = Bar();
    // Max is the number of words left and 12 rows show at once, so Steps counts the scroll
    // positions: 20 words give 9 steps, Value 1..9. With 12 words or fewer, Steps is at most 1 and
    // the bar is off.
    bar.Max = Puzzle.WordsLeft;
    bar.Min = 12;
    bar.Steps = bar.Max - 12 + 1;
    bar.SmallChange = 1;
    if (bar.Steps > 1) {
        bar.InUse = kTrue;
        // Example: with 240 pixels of travel and 20 words, each step moves the knob 240 / 8 = 30
        // pixels.
        bar.PixelsPerUnit = KnobTravel() / static_cast<float>(bar.Max - 12);
        bar.LargeChange = 11;
        bar.LargeChangePixels = 11 * bar.PixelsPerUnit;
        DrawArrow(0, 0);
        DrawArrow(1, 0);
    } else {
        bar.InUse = kFalse;
        bar.PixelsPerUnit = 1;
        bar.LargeChange = 1;
        bar.LargeChangePixels = 1;
        // A scale of 1 keeps the offset formula finite while the bar is off, and both arrows show
        // their inactive picture.
        DrawArrow(0, 3);
        DrawArrow(1, 3);
    }
    for (ButtonEntry& arrow : ListScroll.Arrows) arrow.InUse = bar.InUse;
    // The current Value is reapplied to the new scale, so the knob keeps its position in the list.
    bar.KnobOffsetY = (bar.Value - 1) * bar.PixelsPerUnit;
}

void Draw_Scrollbar() {
    SliderEntry& bar = Bar();
    ListKnob.RestoreBackground(BackBuffer.hDC());
    if (IsSet(bar.InUse)) {
        // The offset is rounded half to even to a whole pixel, and the knob is drawn in cell 2
        // when highlighted, else cell 1; an unused bar gets only its restored background.
        const int y = bar.Y + RoundHalfEven(bar.KnobOffsetY);
        ListKnob.SetX(bar.X);
        ListKnob.SetY(y);
        ListKnob.StoreBackground(BackBuffer.hDC(), bar.X, y);
        ListKnob.TransparentDraw(BackBuffer.hDC(), bar.X, y, IsSet(bar.KnobHighlighted) ? 2 : 1, true);
    }
    // PresentSprite runs in both branches, so a knob that was erased because the bar went out of
    // use also leaves the window.
    PresentSprite(ListKnob);
}

void Scrollbar_SmallMove_Bullet() {
    SliderEntry& bar = Bar();
    const int old = WholeValue(Bar());
    const float oldOffset = bar.KnobOffsetY;
    // Value stays within 1..Steps; a step that leaves the whole value unchanged, such as pressing
    // down at the last step, redraws nothing.
    bar.Value = std::max(std::min(bar.Value + bar.SmallChange, static_cast<float>(bar.Steps)), 1.0f);
    if (WholeValue(Bar()) == old) return;
    bar.KnobOffsetY = (bar.Value - 1) * bar.PixelsPerUnit;
    Draw_List();
    if (bar.KnobOffsetY != oldOffset) Draw_Scrollbar();
}

void Scrollbar_StepBy(int steps) {
    SliderEntry& bar = Bar();
    const float held = bar.SmallChange;
    // The sign of steps sets the direction and the held SmallChange sets the size, which is
    // restored afterward; steps of 0 moves nothing.
    bar.SmallChange = steps < 0 ? -std::abs(held) : std::abs(held);
    for (int i = 0; i < std::abs(steps); ++i) Scrollbar_SmallMove_Bullet();
    bar.SmallChange = held;
}

void Scrollbar_LargeMove_Bullet() {
    SliderEntry& bar = Bar();
    const float oldOffset = bar.KnobOffsetY;
    const int oldValue = WholeValue(Bar());
    PageMove(bar, AlongY());
    RedrawAfterMove(oldOffset, oldValue);
}

void tmrScrollbar_Timer() {
    if (IsSet(Bar().TrackPressed)) {
        Scrollbar_LargeMove_Bullet();
    } else if (IsSet(Bar().ArrowRepeat)) {
        Scrollbar_SmallMove_Bullet();
    }
    // Each tick sets 50 ms, so after the first 350 ms delay the repeats run every 50 ms.
    Timers().tmrScrollbar.SetInterval(50);
}

bool ListScrollbarPress(float x, float y) { return PressAt(x, y, false); }

void ListScrollbarDblClick(float x, float y) { PressAt(x, y, true); }

bool ListScrollbarMove(bool buttonDown, float x, float y) {
    SliderEntry& bar = Bar();
    if (!buttonDown) {
        // With no button down, the pointer changes highlights only: the knob is redrawn when its
        // highlight flips, and each active arrow switches between its normal and highlighted
        // pictures.
        const bool over = IsSet(bar.InUse) && InKnob(x, y);
        if (over != IsSet(bar.KnobHighlighted)) {
            bar.KnobHighlighted = ToFlag(over);
            Draw_Scrollbar();
        }
        for (int a = 0; a < 2; ++a) {
            ButtonEntry& arrow = ListScroll.Arrows[static_cast<std::size_t>(a)];
            if (!IsSet(arrow.InUse)) continue;
            const bool inside = ButtonHit(arrow, x, y);
            if (inside && !IsSet(arrow.Highlighted)) {
                DrawArrow(a, 1);
                arrow.Highlighted = kTrue;
            } else if (!inside && IsSet(arrow.Highlighted)) {
                DrawArrow(a, 0);
                arrow.Highlighted = kFalse;
            }
        }
        return false;
    }
    if (IsSet(bar.Held) && bar.Steps > 1) {
        const float oldOffset = bar.KnobOffsetY;
        const int oldValue = WholeValue(bar);
        // If DragKnob returns false, a track repeat starts at 350 ms and nothing is redrawn yet;
        // otherwise any track repeat stops and the knob and list are redrawn as needed.
        if (!DragKnob(bar, AlongY(), y - static_cast<float>(bar.Y), true)) {
            StartRepeat(350, bar.TrackPressed);
            return true;
        }
        bar.TrackPressed = kFalse;
        Timers().tmrScrollbar.SetEnabled(false);
        RedrawAfterMove(oldOffset, oldValue);
        return true;
    }
    for (int a = 0; a < 2; ++a) {
        ButtonEntry& arrow = ListScroll.Arrows[static_cast<std::size_t>(a)];
        if (!IsSet(arrow.Pressed)) continue;
        // A pressed arrow under the pointer shows pressed, and every move restarts the repeat at
        // 50 ms; once the pointer is off it, the arrow turns normal and the repeat stops, so
        // sliding back onto it resumes the repeat.
        if (ButtonHit(arrow, x, y)) {
            if (!IsSet(arrow.Highlighted)) {
                DrawArrow(a, 2);
                arrow.Highlighted = kTrue;
            }
            StartRepeat(50, bar.ArrowRepeat);
        } else {
            if (IsSet(arrow.Highlighted)) {
                DrawArrow(a, 0);
                arrow.Highlighted = kFalse;
            }
            bar.ArrowRepeat = kFalse;
            Timers().tmrScrollbar.SetEnabled(false);
        }
    }
    return false;
}

bool ListScrollbarRelease(float x, float y) {
    SliderEntry& bar = Bar();
    if (IsSet(bar.InUse)) {
        bar.Held = kFalse;
        bar.TrackPressed = kFalse;
        Timers().tmrScrollbar.SetEnabled(false);
    }
    // Returns true only when the release ends an arrow press, and it handles the first pressed
    // arrow only; the arrow stays highlighted if the pointer is still over it.
    for (int a = 0; a < 2; ++a) {
        ButtonEntry& arrow = ListScroll.Arrows[static_cast<std::size_t>(a)];
        if (!IsSet(arrow.Pressed)) continue;
        const bool over = ButtonHit(arrow, x, y);
        DrawArrow(a, over ? 1 : 0);
        arrow.Highlighted = ToFlag(over);
        arrow.Pressed = kFalse;
        bar.ArrowRepeat = kFalse;
        Timers().tmrScrollbar.SetEnabled(false);
        return true;
    }
    return false;
}
