/*
 * Drives the two sliders of the topmost window: index 0 sets the sound volume and index 1 the
 * music. A press records its slider in Windows().ActiveSliderSlot and ActiveSlider. When
 * PressInBar returns true, one page move runs at once and tmrForm_Scrollbars repeats it while
 * TrackPressed holds, first after 350 ms and then every 50 ms. Pointer moves light the knob under
 * the pointer or drag a held knob, and keys step a slider through WindowSliderStep. After each
 * change, ShowChange redraws the knob and applies the volume.
 */
#include "window_kit/window_sliders.h"

#include <cmath>

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "engine/game_math.h"
#include "engine/slider_rules.h"
#include "session/form_timers.h"
#include "window_kit/window_slots.h"

namespace {

constexpr int kSoundSlider = 0;
constexpr int kMusicSlider = 1;
constexpr int kAudibleAbove = 10;  // a volume setting of 10 or less is silence

SliderEntry& SliderAt(int slot, int index) {
    return Sliders[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
}
float KnobWidth() { return static_cast<float>(SliderBulletSheet.CellWidth()); }
SliderAlongAxis AlongX(SliderEntry& slider) { return AlongAxis(slider, SliderAxis::Horizontal, KnobWidth()); }

bool InSlider(const SliderEntry& s, float x, float y) {
    return WidgetHit(s.AbsX, s.AbsY, s.TrackLength, s.Height, x, y);
}

// The knob rectangle starts at the rounded KnobOffset and is one SliderBulletSheet cell wide and
// high; its right and bottom edges are outside it.
bool InKnob(int slot, int index, float x, float y) {
    const SliderEntry& s = SliderAt(slot, index);
    const float left = static_cast<float>(s.AbsX) + static_cast<float>(RoundHalfEven(s.KnobOffset));
    const float top = static_cast<float>(s.AbsY);
    return x >= left && y >= top && x < left + KnobWidth() &&
           y < top + static_cast<float>(SliderBulletSheet.CellHeight());
}

// The volumes follow the sliders while the window is open.
void VolumeEffect(int index, float value) {
    if (!IsSet(Audio.AudioAvailable)) return;
    // The whole part of the value is used, and one less is passed on. Example: 10.7 gives 10,
    // which is silence, so the preview sample stops; 11.2 gives 11, so the volume is set to 10 and
    // the preview plays. Music starts only once, when the volume first rises above 10.
    const int volume = static_cast<int>(std::floor(value));
    if (index == kMusicSlider) {
        SetMusicVolume(volume - 1);
        if (volume > kAudibleAbove && !IsSet(Audio.OptionsMusicEnabled)) {
            PlayMusic(Audio.MusicGame1, 0, 0, false);
            Audio.OptionsMusicEnabled = kTrue;
        }
    } else if (index == kSoundSlider) {
        SetSoundVolume(volume - 1);
        if (volume > kAudibleAbove) {
            PreviewSample(kSoundBonusFound);
        } else {
            StopSample(kSoundBonusFound);
        }
    }
}

void ShowChange(int slot, int index, float oldOffset, int oldValue) {
    SliderEntry& s = SliderAt(slot, index);
    // Compared with the values from before the change: the knob is redrawn only if its offset
    // moved, and the volume is applied only if the whole value changed, so a move within one unit
    // plays no preview.
    if (s.KnobOffset != oldOffset) DrawSliderKnob(slot, index, true);
    if (WholeValue(s) != oldValue) VolumeEffect(index, s.Value);
}

void StartRepeat(SliderEntry& s) {
    s.TrackPressed = kTrue;
    Timers().tmrForm_Scrollbars.SetInterval(350);
    Timers().tmrForm_Scrollbars.SetEnabled(true);
}

}  // namespace

bool WindowSliderPress(float x, float y, bool fromStoredPosition) {
    const int slot = TopWindowSlot();
    if (slot < 0) return false;
    // Only sliders 0 and 1 are tested, and the first one under the pointer takes the press.
    for (int index = 0; index < 2; ++index) {
        SliderEntry& s = SliderAt(slot, index);
        if (!IsSet(s.InUse) || !InSlider(s, x, y)) continue;
        Windows().ActiveSliderSlot = slot;
        Windows().ActiveSlider = index;
        if (PressInBar(s, AlongX(s), x - static_cast<float>(s.AbsX), fromStoredPosition)) {
            Scrollbar_form_LargeMove_Bullet();
            StartRepeat(s);
        }
        return true;
    }
    return false;
}

bool WindowSliderMove(bool buttonDown, float x, float y) {
    const int slot = TopWindowSlot();
    if (slot < 0) return false;
    for (int index = 0; index < 2; ++index) {
        SliderEntry& s = SliderAt(slot, index);
        if (!IsSet(s.InUse)) continue;
        // With no button held, every slider's highlight is updated, with a redraw only on a
        // change. With a button held, the first held slider that has more than one step takes the
        // move.
        if (!buttonDown) {
            const bool over = InKnob(slot, index, x, y);
            if (over != IsSet(s.KnobHighlighted)) {
                s.KnobHighlighted = ToFlag(over);
                DrawSliderKnob(slot, index, true);
            }
            continue;
        }
        if (!IsSet(s.Held) || s.Steps <= 1) continue;
        const float oldOffset = s.KnobOffset;
        const int oldValue = WholeValue(s);
        if (!DragKnob(s, AlongX(s), x - static_cast<float>(s.AbsX), false)) {
            StartRepeat(s);  // every move while the track is held restarts the delay
            return true;
        }
        // The knob moved, so any page repeat from the track stops.
        s.TrackPressed = kFalse;
        Timers().tmrForm_Scrollbars.SetEnabled(false);
        ShowChange(slot, index, oldOffset, oldValue);
        return true;
    }
    return false;
}

// Every in-use slider of both slots is released, and the shared repeat timer is stopped.
void WindowSliderRelease() {
    for (int slot : {1, 0}) {
        for (SliderEntry& s : Sliders[static_cast<std::size_t>(slot)]) {
            if (!IsSet(s.InUse)) continue;
            s.Held = kFalse;
            s.TrackPressed = kFalse;
            Timers().tmrForm_Scrollbars.SetEnabled(false);
        }
    }
}

void WindowSliderStep(int slot, int index, float change) {
    SliderEntry& s = SliderAt(slot, index);
    if (!IsSet(s.InUse) || s.Steps <= 1) return;
    const float oldOffset = s.KnobOffset;
    const int oldValue = WholeValue(s);
    // change is in value units and is scaled to pixels. Example: change 1 with PixelsPerUnit 3
    // moves the knob by 3 pixels.
    SetKnobPosition(s, AlongX(s), s.KnobOffset + change * s.PixelsPerUnit, false);
    ShowChange(slot, index, oldOffset, oldValue);
}

void Scrollbar_form_LargeMove_Bullet() {
    // Acts on the slider pressed last; if that slider has since gone out of use, nothing happens.
    SliderEntry& s = SliderAt(Windows().ActiveSliderSlot, Windows().ActiveSlider);
    if (!IsSet(s.InUse)) return;
    const float oldOffset = s.KnobOffset;
    const int oldValue = WholeValue(s);
    PageMove(s, AlongX(s));
    ShowChange(Windows().ActiveSliderSlot, Windows().ActiveSlider, oldOffset, oldValue);
}

void tmrForm_Scrollbars_Timer() {
    // A page move happens only while the track is pressed, but the interval drops to 50 ms after
    // the first tick either way.
    if (IsSet(SliderAt(Windows().ActiveSliderSlot, Windows().ActiveSlider).TrackPressed))
        Scrollbar_form_LargeMove_Bullet();
    Timers().tmrForm_Scrollbars.SetInterval(50);
}
