// Korvane: the window, its start-up, and the event loop that runs the game until the window is unloaded.
#include <iostream>
#include <string>

#include "platform/close_signals.h"
#include "platform/display_connection.h"
#include "platform/event_loop.h"
#include "platform/system.h"
#include "shell/command_line.h"
#include "shell/frm_start.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    // Any action other than Start only reports and ends, with ReportCommandLine's result as the
    // exit code.
    if (commandLine.Action != CommandLineAction::Start)
        return ReportCommandLine(commandLine, std::cout, std::cerr);
    DisplayForThisRun = commandLine.Display;
    // This object lives until main returns, past ShutdownPlatform.
    const platform::CloseSignals closeSignals;

    Form_Initialize();
    // Events are routed to the form before it loads, and on both exits they are detached again
    // before the platform shuts down.
    platform::SetFormEvents(&Form());
    if (!Form_Load()) {
        const std::string display = platform::DisplayName();
        std::cerr << "korvane: no display could be opened "
                  << (display.empty() ? "(DISPLAY is not set)" : "on " + display) << '\n';
        platform::SetFormEvents(nullptr);
        platform::ShutdownPlatform();
        return 1;
    }
    platform::RunEventLoop();
    platform::SetFormEvents(nullptr);
    platform::ShutdownPlatform();
    return 0;
}
