/*
 * Each tick takes one pending window command, if there is one, and hands it to the window keyed in
 * its slot. The timer stops when no window remains open.
 */
#include "shell/window_commands.h"

#include "session/form_timers.h"
#include "shell/shell_state.h"
#include "shell/windows/window_table.h"
#include "window_kit/window_input.h"
#include "window_kit/window_slots.h"

void tmrForm_Buttons_Timer() {
    const std::optional<WindowCommand> asked = TakeWindowCommand();
    if (!asked) return;
    RunWindowCommand(Shell().KeyedWindows[static_cast<std::size_t>(asked->slot)], asked->command);
    if (!AnyWindowOpen()) Timers().tmrForm_Buttons.SetEnabled(false);
}
