#include "shell/dialog_commands.h"

#include "dialogs/dialog_window.h"
#include "session/form_timers.h"
#include "shell/shell_state.h"
#include "shell/windows/window_table.h"

void tmrForm_Buttons_Timer() {
    if (DialogCommand == 0 && DialogCommand2 == 0 && !UploadPending) return;
    const WindowKey key = CurrentDialog;
    const bool opensAnother = key == WindowKey::Options && DialogCommand2 != 0;
    RunWindowCommand(key, DialogCommand);
    if (!opensAnother && !AnyDialogOpen() && !UploadPending) Timers().tmrForm_Buttons.SetEnabled(false);
}
