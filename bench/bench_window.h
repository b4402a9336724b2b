#pragma once
// The game's window for a benchmark: on the X display when there is one, else on SDL's dummy video driver
// (which presents nothing and cannot sleep in its event wait, so what a benchmark there says about
// presenting or idling is not the game's: each names the driver it ran on). The content of the build
// folder (one above bench/), the clock, the text and digit fonts and the misc pieces.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/paths.h"
#include "cpu_share.h"
#include "platform/window.h"
#include "render/graphics.h"
#include "session/timing.h"

inline void OpenBenchWindow() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    base::SetProgramDataDir(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
    InitClock();
    platform::MainWindow().Open("Korvane", false);
    LoadGameFonts();
    MiscBitmap.CreateFromFile(base::DataFile("images/misc/misc.bmp"));
}

// Names the video driver the figures come from.
inline void LabelVideoDriver(benchmark::State& state) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "no";
    state.SetLabel(name == "dummy" ? "dummy video driver: presents nothing, polls its waits"
                                   : name + " video driver");
}

// The floor of any wait: CPU share of the same window doing nothing but sleeping in SDL's event wait
// for ms, as a bare window does.
inline double IdleWindowPercent(int ms) {
    return CpuSharePercent([ms] {
        const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(ms);
        SDL_Event e;
        for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64())
            SDL_WaitEventTimeout(&e, static_cast<int>(end - now));
    });
}
