// Start-up from exec to a resting menu against its floor, measured in the same run: pairs of fresh
// processes, interleaved, one the game's real start-up (this program again, with the build's content) up
// to the menu, the other a bare SDL window's first frame at the same scale, presenting the same way
// (bench_bare_window: the window surface, or OpenGL with KORVANE_RENDERER=accelerated). Reports the CPU
// time and the peak resident memory of each, and their ratios. The game runs windowed at 1x unless its
// own options (passed through) say otherwise: `--scale 2` measures an enlarged window. Under xvfb-run
// (DISPLAY set) it measures real presentation; without a display both run on SDL's dummy video driver,
// which presents nothing, and the figures say so. Fails when the game's content is missing or the menu
// did not come up.
#include "shell/startup.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "base/paths.h"
#include "engine/flags.h"
#include "platform/system.h"
#include "platform/window.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/command_line.h"

namespace {

const std::filesystem::path kExe = std::filesystem::read_symlink("/proc/self/exe");
// The content is built one folder above the benchmarks.
const std::filesystem::path kContent = kExe.parent_path().parent_path();

struct Figures {
    double cpuMs = 0;
    double peakMb = 0;
    int scale = 1;
    std::string how;  // the presentation path and video driver, as the program reported them
};

double Ms(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

// Runs a program and returns what it printed, or nothing when it failed.
std::optional<std::string> Run(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "bench_startup: " << args[0] << " failed:\n" << text;
        return std::nullopt;
    }
    return text;
}

// Both programs print "...: N ms CPU, M MB peak resident (Sx, path, driver video driver)".
std::optional<Figures> Parse(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const std::size_t at = text->find(": ");
    const std::size_t open = text->find(" (");
    const std::size_t close = text->rfind(')');
    Figures f;
    if (at == std::string::npos || open == std::string::npos || close == std::string::npos || close < open ||
        std::sscanf(text->c_str() + at + 2, "%lf ms CPU, %lf MB", &f.cpuMs, &f.peakMb) != 2 ||
        std::sscanf(text->c_str() + open + 2, "%dx", &f.scale) != 1)
        return std::nullopt;
    f.how = text->substr(open + 2, close - open - 2);
    return f;
}

bool ContentPresent() {
    bool present = true;
    for (const char* file :
         {"images/forms/menu.bmp", "images/misc/misc.bmp", "music/intro.xm", "plcache.dat", "levels.dat"}) {
        if (!std::filesystem::is_regular_file(kContent / file)) {
            std::cerr << "bench_startup: the game's content is missing: " << (kContent / file) << "\n";
            present = false;
        }
    }
    return present;
}

// How the game's window presents, as SDL knows it: through a renderer, or its window surface.
std::string PresentPath() {
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(platform::MainWindow().Id()));
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "window surface";
    return std::string(info.name) + " renderer";
}

// The child: the game's start-up up to the menu, on its own in this process.
int MeasureGame(int argc, char** argv) {
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    if (commandLine.Action != CommandLineAction::Start)
        return ReportCommandLine(commandLine, std::cout, std::cerr);
    DisplayForThisRun = commandLine.Display;
    base::SetProgramDataDir(kContent);
    const auto home =
        std::filesystem::temp_directory_path() / ("korvane-bench-startup-" + std::to_string(getpid()));
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    Form_Initialize();
    Form_Load();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const bool menuUp = InMenu && !AppInactive;
    if (menuUp) {
        std::printf("menu up: %.0f ms CPU, %.1f MB peak resident (%dx, %s, %s video driver)\n",
                    Ms(usage.ru_utime) + Ms(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0,
                    platform::MainWindow().Scale(), PresentPath().c_str(), SDL_GetCurrentVideoDriver());
    } else {
        std::printf("the menu did not come up\n");
    }
    if (IsSet(Audio.AudioAvailable)) ShutdownAudio();
    platform::ShutdownPlatform();
    std::filesystem::remove_all(home);
    return menuUp ? 0 : 1;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc > 1 && std::string(argv[1]) == "--measure-game") {
        argv[1] = argv[0];
        return MeasureGame(argc - 1, argv + 1);
    }
    if (!ContentPresent()) return 1;
    constexpr int kPairs = 5;
    // Windowed at 1x unless the options given say otherwise (the last of them counts).
    std::vector<std::string> game{kExe.string(), "--measure-game", "--windowed", "--scale", "1"};
    for (int i = 1; i < argc; ++i) game.emplace_back(argv[i]);
    const std::string bare = (kExe.parent_path() / "bench_bare_window").string();
    std::vector<double> cpuRatios, memoryRatios, gameCpu, gameMb, floorCpu, floorMb;
    for (int pair = 0; pair < kPairs; ++pair) {
        const std::optional<Figures> start = Parse(Run(game));
        if (!start) return 1;
        // The floor at the scale the game's window got (0 asks for the largest that fits).
        const std::optional<Figures> floor =
            Parse(Run({bare, "--first-frame", "--scale", std::to_string(start->scale)}));
        if (!floor) return 1;
        std::printf("pair %d: game %.0f ms CPU, %.1f MB (%s); bare window %.0f ms CPU, %.1f MB (%s)\n",
                    pair + 1, start->cpuMs, start->peakMb, start->how.c_str(), floor->cpuMs, floor->peakMb,
                    floor->how.c_str());
        gameCpu.push_back(start->cpuMs);
        gameMb.push_back(start->peakMb);
        floorCpu.push_back(floor->cpuMs);
        floorMb.push_back(floor->peakMb);
        cpuRatios.push_back(start->cpuMs / floor->cpuMs);
        memoryRatios.push_back(start->peakMb / floor->peakMb);
    }
    std::printf(
        "median: exec to resting menu %.0f ms CPU against the bare window's first frame %.0f ms: %.2fx\n",
        Median(gameCpu), Median(floorCpu), Median(cpuRatios));
    std::printf("median: peak resident on the menu %.1f MB against the bare window's %.1f MB: %.2fx\n",
                Median(gameMb), Median(floorMb), Median(memoryRatios));
    return 0;
}
