#pragma once
// The window's event loop: SDL events become the form's handlers, due timers fire, and the main window's
// changed area is presented. Everything runs on the one thread that opened the window.
#include "platform/form_events.h"

namespace platform {

void SetFormEvents(FormEvents* handler);

// Handles queued input and due timers, then presents the main window.
void DoEvents();
// Presents the main window's changed area and keeps the system answered, handling no input.
void PresentPending();

// The program's main loop: sleeps until input arrives or a timer is due, until QuitEventLoop() (which may
// come before the loop starts, for example when the window is closed during start-up).
// On the virtual clock it moves time on to the next due timer whenever nothing is queued.
void RunEventLoop();
void QuitEventLoop();

// Runs the loop for ms of clock time (tests on the virtual clock; with the real clock it blocks that long).
void RunFor(double ms);

}  // namespace platform
