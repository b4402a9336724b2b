#include "shell/window_commands.h"

#include "session/form_timers.h"
#include "shell/shell_state.h"
#include "shell/windows/window_table.h"
#include "window_kit/window_slots.h"

void tmrForm_Buttons_Timer() {
    if (PendingCommand == 0 && PendingCommand2 == 0 && !UploadPending) return;
    const WindowKey key = CurrentWindow;
    const bool opensAnother = key == WindowKey::Options && PendingCommand2 != 0;
    RunWindowCommand(key, PendingCommand);
    if (!opensAnother && !AnyWindowOpen() && !UploadPending) Timers().tmrForm_Buttons.SetEnabled(false);
}
