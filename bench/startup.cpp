// Launch to menu on the real clock: the time the player waits beyond the mandated waits (splash reveal
// 400 x 9 ms, at least two seconds of splash, cover 400 x 4 ms, menu reveal 400 x 3 ms), and the peak
// resident memory once the menu is up. Loading done while the splash stands is hidden in its two seconds;
// what shows here is the work before the splash and any step that overran its pace.
// Takes the game's own options, so `--scale 2` measures an enlarged window; with SDL_VIDEODRIVER=x11 under
// xvfb-run it measures real presentation (the dummy driver's desktop only fits 1x).
#include "shell/startup.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "audio/audio.h"
#include "platform/system.h"
#include "platform/window.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/command_line.h"

int main(int argc, char** argv) {
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    if (commandLine.Action != CommandLineAction::Start)
        return ReportCommandLine(commandLine, std::cout, std::cerr);
    DisplayForThisRun = commandLine.Display;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto home = std::filesystem::temp_directory_path() / "korvane-bench-startup";
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    constexpr double kMandatedMs = 400 * 9 + 2000 + 400 * 4 + 400 * 3;
    const auto start = std::chrono::steady_clock::now();
    Form_Initialize();
    Form_Load();
    const double totalMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("menu up: %s, window %dx\n", InMenu && !AppInactive ? "yes" : "NO",
                platform::MainWindow().Scale());
    std::printf("launch to menu: %.0f ms, of which mandated waits %.0f ms\n", totalMs, kMandatedMs);
    std::printf("program's own work beyond them: %.1f ms\n", totalMs - kMandatedMs);
    // Wall time on a busy machine also counts late wake-ups; the CPU time is the work itself.
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    std::printf("CPU time used from launch to menu: %.0f ms\n", ms(usage.ru_utime) + ms(usage.ru_stime));
    std::printf("peak resident memory after the menu is up: %.1f MB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);

    if (IsSet(Audio.AudioAvailable)) ShutdownAudio();
    platform::ShutdownPlatform();
    std::filesystem::remove_all(home);
    return 0;
}
