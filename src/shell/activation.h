#pragma once
#include "shell/shell_state.h"
// The response to the window losing and regaining the focus: the game is suspended while another
// application has it and resumes when the player comes back.

// The platform reports a focus change; acts on it like the activation hook.
void ActivationHookProc(bool active);
void InstallActivationHook();
void RemoveActivationHook();
// Full screen on or off as the options window sets it, where the desktop lets the game choose; the
// switch itself is not taken for the player leaving the window.
void SwitchFullScreen(bool fullScreen);
// Suspend and resume when the player switches to another application and back.
void Deactivate();
void Activate();
