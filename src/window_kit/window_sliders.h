#pragma once
// The window sliders (the options window's volumes): page moves towards a press on the track with a
// repeat, knob drags, and the live volume change as the value moves. Only the topmost open window's
// sliders react.

// Each returns whether it used the event up.
bool WindowSliderPress(float x, float y, bool fromStoredPosition);
bool WindowSliderMove(bool buttonDown, float x, float y);
// Every in-use slider of slots 1 and 0 lets go; the release goes on to the buttons.
void WindowSliderRelease();

// A key moves a slider of the topmost window by change units, with the knob and volume effects of a drag.
void WindowSliderStep(int slot, int index, float change);

// One page towards the pressed point for the slider pressed last, with the volume effect.
void Scrollbar_form_LargeMove_Bullet();
// tmrForm_Scrollbars' tick.
void tmrForm_Scrollbars_Timer();
