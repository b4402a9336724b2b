/*
 * Holds the main window's one set of timers, made on first use, and lets windows and suspensions
 * stop the six game timers and later put each back by copying their enabled states into a
 * SavedTimers and out again.
 */
#include "session/form_timers.h"

FormTimers& Timers() {
    static FormTimers timers;
    return timers;
}

SavedTimers SaveAndStopGameTimers() {
    FormTimers& t = Timers();
    const SavedTimers saved{t.tmrTime.Enabled(),         t.tmrBonus_Words.Enabled(),
                            t.tmrForm_Buttons.Enabled(), t.tmrGame_Hints.Enabled(),
                            t.tmrScrollbar.Enabled(),    t.tmrForm_Scrollbars.Enabled()};
    for (platform::Timer* timer : {&t.tmrTime, &t.tmrBonus_Words, &t.tmrForm_Buttons, &t.tmrGame_Hints,
                                   &t.tmrScrollbar, &t.tmrForm_Scrollbars}) {
        timer->SetEnabled(false);
    }
    return saved;
}

void RestoreGameTimers(const SavedTimers& saved) {
    FormTimers& t = Timers();
    // Each timer takes exactly its saved state, so one that was off before the stop is switched
    // off again even if something enabled it meanwhile.
    t.tmrForm_Buttons.SetEnabled(saved.tmrForm_Buttons);
    t.tmrGame_Hints.SetEnabled(saved.tmrGame_Hints);
    t.tmrScrollbar.SetEnabled(saved.tmrScrollbar);
    t.tmrForm_Scrollbars.SetEnabled(saved.tmrForm_Scrollbars);
    t.tmrBonus_Words.SetEnabled(saved.tmrBonus_Words);
    t.tmrTime.SetEnabled(saved.tmrTime);
}
