// Korvane: the window, its start-up, and the event loop that runs the game until the window is unloaded.
#include "platform/event_loop.h"
#include "platform/system.h"
#include "shell/frm_start.h"
#include "shell/startup.h"

int main() {
    Form_Initialize();
    platform::SetFormEvents(&Form());
    Form_Load();
    platform::RunEventLoop();
    platform::SetFormEvents(nullptr);
    platform::ShutdownPlatform();
    return 0;
}
