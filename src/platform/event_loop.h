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

// Whether input waits to be handled, after taking in what the display has sent.
bool EventsQueued();
// Milliseconds until the next timer is due or the window's pending changes are to be shown; negative
// when neither will happen.
double MsUntilNextDue();
// Sleeps in SDL's event wait until input arrives, a timer is due, the window's changes are to be shown
// or limitMs passes (negative: no limit), and handles the input that woke it. On the virtual clock, where
// input never arrives by itself, it moves time on instead; false there when nothing could ever happen.
bool SleepUntilNext(double limitMs);

// The program's main loop: sleeps until input arrives or a timer is due, until QuitEventLoop() (which may
// come before the loop starts, for example when the window is closed during start-up).
// On the virtual clock it moves time on to the next due timer whenever nothing is queued.
void RunEventLoop();
void QuitEventLoop();

// Runs the loop for ms of clock time (tests on the virtual clock; with the real clock it blocks that long).
void RunFor(double ms);

}  // namespace platform
