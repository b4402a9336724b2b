#include "play/list_scrollbar.h"

#include <algorithm>

#include "audio/audio.h"
#include "engine/list_drawing.h"
#include "engine/puzzle.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "render/graphics.h"
#include "shell/form_timers.h"

namespace {

ListScrollbarEntry& Bar() { return ListScroll.Bar; }
float KnobHeight() { return static_cast<float>(ListBulletSheet.CellHeight()); }
float KnobTravel() { return static_cast<float>(Bar().Height) - KnobHeight(); }

// Arrow a (0 up, 1 down) in one of its four pictures (0 normal, 1 highlighted, 2 pressed, 3 inactive),
// into BackBuffer and onto the window.
void DrawArrow(int a, int state) {
    const ListArrowButton& arrow = ListScroll.Arrows[static_cast<std::size_t>(a)];
    ArrowButtonSheet.DirectBltSprite(BackBuffer.hDC(), arrow.X, arrow.Y, 4 * a + 1 + state);
    CopyToWindow(arrow.X, arrow.Y, arrow.Width, arrow.Height);
}

bool InArrow(const ListArrowButton& arrow, float x, float y) {
    return x >= static_cast<float>(arrow.X) && y >= static_cast<float>(arrow.Y) &&
           x <= static_cast<float>(arrow.X + arrow.Width - 1) &&
           y <= static_cast<float>(arrow.Y + arrow.Height - 1);
}

bool InTrack(float x, float y) {
    const ListScrollbarEntry& bar = Bar();
    return x >= static_cast<float>(bar.X) && y >= static_cast<float>(bar.Y) &&
           x <= static_cast<float>(bar.X + bar.TrackLength - 1) &&
           y <= static_cast<float>(bar.Y + bar.Height - 1);
}

bool InKnob(float x, float y) {
    const float left = static_cast<float>(ListKnob.X());
    const float top = static_cast<float>(ListKnob.Y());
    return x >= left && y >= top && x < left + static_cast<float>(ListBulletSheet.CellWidth()) &&
           y < top + KnobHeight();
}

int WholeValue() { return RoundHalfEven(Bar().Value); }

// Knob at pos along the track: Value follows; keepPos leaves the knob exactly at pos (smooth drag).
void SetKnob(float pos, bool keepPos) {
    ListScrollbarEntry& bar = Bar();
    if (pos < 0) {
        bar.KnobOffsetY = 0;
        bar.Value = 1;
    } else if (pos > KnobTravel()) {
        bar.KnobOffsetY = KnobTravel();
        bar.Value = static_cast<float>(bar.Steps);
    } else {
        const int value = std::clamp(RoundHalfEven(pos / bar.PixelsPerUnit) + 1, 1, std::max(bar.Steps, 1));
        bar.Value = static_cast<float>(value);
        bar.KnobOffsetY = keepPos ? pos : static_cast<float>(value - 1) * bar.PixelsPerUnit;
    }
}

void RedrawAfterMove(float oldOffset, int oldValue) {
    if (Bar().KnobOffsetY != oldOffset) Draw_Scrollbar();
    if (WholeValue() != oldValue) Draw_List();
}

void StartRepeat(int interval, Flag& flag) {
    flag = kTrue;
    Timers().tmrScrollbar.SetInterval(interval);
    Timers().tmrScrollbar.SetEnabled(true);
}

// A press on the track (not the knob) pages at once and repeats after 350 ms.
void PressTrack(float y, bool fromStoredPosition) {
    ListScrollbarEntry& bar = Bar();
    bar.Held = kTrue;
    bar.PointerToKnobY = fromStoredPosition ? bar.PointerPosY - bar.KnobOffsetY
                                            : y - static_cast<float>(bar.Y) - bar.KnobOffsetY;
    bar.Direction = bar.PointerToKnobY >= 1 ? 1 : -1;
    if (bar.PointerToKnobY < 1 || bar.PointerToKnobY > KnobHeight()) {
        if (!fromStoredPosition) bar.PointerPosY = y - static_cast<float>(bar.Y);
        Scrollbar_LargeMove_Bullet();
        StartRepeat(350, bar.TrackPressed);
    }
}

void PressArrow(int a) {
    ListArrowButton& arrow = ListScroll.Arrows[static_cast<std::size_t>(a)];
    DrawArrow(a, 2);
    PlaySample(0);
    arrow.Highlighted = kTrue;
    arrow.Pressed = kTrue;
    const float step = std::abs(Bar().SmallChange);
    Bar().SmallChange = a == 0 ? -step : step;
    Scrollbar_SmallMove_Bullet();
    StartRepeat(350, Bar().ArrowRepeat);
}

bool PressAt(float x, float y, bool dblClick) {
    if (!IsSet(Bar().InUse)) return false;
    if (InTrack(x, y)) {
        PressTrack(y, dblClick);
        return true;
    }
    for (int a = 0; a < 2; ++a) {
        if (InArrow(ListScroll.Arrows[static_cast<std::size_t>(a)], x, y)) {
            PressArrow(a);
            return true;
        }
    }
    return false;
}

}  // namespace

void ListScrollbar_SetUp() {
    ArrowButtonSheet.CreateFromFile(platform::DataFile("images/game/buttons1.bmp"), 4, 2, {},
                                    platform::kWhite);
    ListKnob.SetSpriteData(&ListBulletSheet);
    ListKnob.Create();
    ListKnob.SetX(693);
    ListKnob.SetY(174);
    ListScroll = ListScrollState{};
    for (int a = 0; a < 2; ++a)
        ArrowButtonSheet.DirectBltSprite(BackBuffer.hDC(), ListScroll.Arrows[static_cast<std::size_t>(a)].X,
                                         ListScroll.Arrows[static_cast<std::size_t>(a)].Y, 4 * a + 4);
}

void Scrollbar_Reinit() {
    ListScrollbarEntry& bar = Bar();
    bar.Max = Puzzle.WordsLeft;
    bar.Min = 12;
    bar.Steps = bar.Max - 12 + 1;
    bar.SmallChange = 1;
    if (bar.Steps > 1) {
        bar.InUse = kTrue;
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
        DrawArrow(0, 3);
        DrawArrow(1, 3);
    }
    for (ListArrowButton& arrow : ListScroll.Arrows) arrow.InUse = bar.InUse;
    bar.KnobOffsetY = (bar.Value - 1) * bar.PixelsPerUnit;
}

void Draw_Scrollbar() {
    ListScrollbarEntry& bar = Bar();
    ListKnob.RestoreBackground(BackBuffer.hDC());
    if (IsSet(bar.InUse)) {
        const int y = bar.Y + RoundHalfEven(bar.KnobOffsetY);
        ListKnob.SetX(bar.X);
        ListKnob.SetY(y);
        ListKnob.StoreBackground(BackBuffer.hDC(), bar.X, y);
        ListKnob.TransparentDraw(BackBuffer.hDC(), bar.X, y, IsSet(bar.KnobHighlighted) ? 2 : 1, true);
    }
    PresentSprite(ListKnob);
}

void Scrollbar_SmallMove_Bullet() {
    ListScrollbarEntry& bar = Bar();
    const int old = WholeValue();
    const float oldOffset = bar.KnobOffsetY;
    bar.Value = std::max(std::min(bar.Value + bar.SmallChange, static_cast<float>(bar.Steps)), 1.0f);
    if (WholeValue() == old) return;
    bar.KnobOffsetY = (bar.Value - 1) * bar.PixelsPerUnit;
    Draw_List();
    if (bar.KnobOffsetY != oldOffset) Draw_Scrollbar();
}

void Scrollbar_LargeMove_Bullet() {
    ListScrollbarEntry& bar = Bar();
    const float oldOffset = bar.KnobOffsetY;
    const int oldValue = WholeValue();
    float pos = bar.KnobOffsetY;
    if (bar.PointerToKnobY < 1 && bar.Direction == -1) {
        pos -= bar.LargeChangePixels;
    } else if (bar.PointerToKnobY > KnobHeight() && bar.Direction == 1) {
        pos += bar.LargeChangePixels;
    }
    SetKnob(pos, false);
    RedrawAfterMove(oldOffset, oldValue);
    bar.PointerToKnobY = bar.PointerPosY - bar.KnobOffsetY;
}

void tmrScrollbar_Timer() {
    if (IsSet(Bar().TrackPressed)) {
        Scrollbar_LargeMove_Bullet();
    } else if (IsSet(Bar().ArrowRepeat)) {
        Scrollbar_SmallMove_Bullet();
    }
    Timers().tmrScrollbar.SetInterval(50);
}

bool ListScrollbar_Press(float x, float y) { return PressAt(x, y, false); }

void ListScrollbar_DblClick(float x, float y) { PressAt(x, y, true); }

bool ListScrollbar_Move(bool buttonDown, float x, float y) {
    ListScrollbarEntry& bar = Bar();
    if (!buttonDown) {
        const bool over = IsSet(bar.InUse) && InKnob(x, y);
        if (over != IsSet(bar.KnobHighlighted)) {
            bar.KnobHighlighted = ToFlag(over);
            Draw_Scrollbar();
        }
        for (int a = 0; a < 2; ++a) {
            ListArrowButton& arrow = ListScroll.Arrows[static_cast<std::size_t>(a)];
            if (!IsSet(arrow.InUse)) continue;
            const bool inside = InArrow(arrow, x, y);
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
        bar.PointerPosY = y - static_cast<float>(bar.Y);
        if (bar.PointerToKnobY < 0 || bar.PointerToKnobY > KnobHeight()) {
            StartRepeat(350, bar.TrackPressed);
            return true;
        }
        bar.TrackPressed = kFalse;
        Timers().tmrScrollbar.SetEnabled(false);
        const float oldOffset = bar.KnobOffsetY;
        const int oldValue = WholeValue();
        SetKnob(bar.PointerPosY - bar.PointerToKnobY, true);
        RedrawAfterMove(oldOffset, oldValue);
        return true;
    }
    for (int a = 0; a < 2; ++a) {
        ListArrowButton& arrow = ListScroll.Arrows[static_cast<std::size_t>(a)];
        if (!IsSet(arrow.Pressed)) continue;
        if (InArrow(arrow, x, y)) {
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

bool ListScrollbar_Release(float x, float y) {
    ListScrollbarEntry& bar = Bar();
    if (IsSet(bar.InUse)) {
        bar.Held = kFalse;
        bar.TrackPressed = kFalse;
        Timers().tmrScrollbar.SetEnabled(false);
    }
    for (int a = 0; a < 2; ++a) {
        ListArrowButton& arrow = ListScroll.Arrows[static_cast<std::size_t>(a)];
        if (!IsSet(arrow.Pressed)) continue;
        const bool over = InArrow(arrow, x, y);
        DrawArrow(a, over ? 1 : 0);
        arrow.Highlighted = ToFlag(over);
        arrow.Pressed = kFalse;
        bar.ArrowRepeat = kFalse;
        Timers().tmrScrollbar.SetEnabled(false);
        return true;
    }
    return false;
}
