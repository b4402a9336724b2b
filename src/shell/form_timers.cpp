/*
 * Gives the one FormTimers object, created on first use.
 */
#include "shell/form_timers.h"

FormTimers& Timers() {
    static FormTimers timers;
    return timers;
}
