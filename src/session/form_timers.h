#pragma once
// The timers of the main window, the game's main loop after start-up. All start disabled with their fixed
// intervals; each module enables the ones it needs, and start-up binds every tick to its handler.
// tmrMusic, the eighth, lives with the audio facade (audio/audio.h).
#include "platform/timer.h"

struct FormTimers {
    platform::Timer tmrWait{{}, 100};            // deferred screen actions
    platform::Timer tmrForm_Buttons{{}, 50};     // commands of the open window
    platform::Timer tmrTime{{}, 1000};           // game clock and music rotation
    platform::Timer tmrGame_Hints{{}, 1000};     // typed level hints
    platform::Timer tmrBonus_Words{{}, 200};     // bonus-word glow and budget
    platform::Timer tmrScrollbar{{}, 50};        // word-list scrollbar auto-repeat
    platform::Timer tmrForm_Scrollbars{{}, 50};  // window slider auto-repeat
};

FormTimers& Timers();

// The six game timers, in the order their saved states are kept.
struct SavedTimers {
    bool tmrTime = false;
    bool tmrBonus_Words = false;
    bool tmrForm_Buttons = false;
    bool tmrGame_Hints = false;
    bool tmrScrollbar = false;
    bool tmrForm_Scrollbars = false;
};
// Saves the six timers' states and stops them.
SavedTimers SaveAndStopGameTimers();
// Restarts the timers that were running (tmrForm_Buttons, tmrGame_Hints, tmrScrollbar,
// tmrForm_Scrollbars, tmrBonus_Words, tmrTime in that order).
void RestoreGameTimers(const SavedTimers& saved);
