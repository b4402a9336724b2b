#pragma once
// The game's window for a benchmark: SDL's dummy video driver unless another is asked for, the content of
// the build folder (one above bench/), the clock, the text and digit fonts and the misc pieces.
#include <cstdlib>
#include <filesystem>

#include "base/paths.h"
#include "platform/window.h"
#include "render/graphics.h"
#include "session/timing.h"

inline void OpenBenchWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::SetProgramDataDir(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
    InitClock();
    platform::MainWindow().Open("Korvane", false);
    LoadGameFonts();
    MiscBitmap.CreateFromFile(platform::DataFile("images/misc/misc.bmp"));
}
