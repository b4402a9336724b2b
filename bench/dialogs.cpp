// The dialog windows' costs: one pointer move over an open window's buttons, one slider drag step, and
// how long the opening animation of the options window takes against its pacing (250 steps of 2 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "base/paths.h"
#include "bench_window.h"
#include "dialogs/dialog_input.h"
#include "dialogs/dialog_window.h"
#include "platform/event_loop.h"
#include "platform/window.h"
#include "render/graphics.h"
#include "session/screen_state.h"
#include "shell/windows/options_windows.h"

namespace {

void SetUpOptionsWindow() {
    static bool done = false;
    if (done) return;
    done = true;
    OpenBenchWindow();
    LoadDialogArt();
    BackBuffer.CreateFromFile(base::DataFile("images/forms/menu.bmp"));
    CopyToWindow(0, 0, 800, 600);
    AppInactive = false;
    OpenOptionsWindow();
    // Sliders react without audio too when marked in use; the volume effect is skipped without a device.
    Sliders[0][0].InUse = kTrue;
    platform::DoEvents();
}

// Back and forth across the OK and Cancel buttons: every move changes a button's picture.
void PointerOverButtons(benchmark::State& state) {
    SetUpOptionsWindow();
    const ButtonEntry& ok = Buttons[0][kButtonOk];
    const ButtonEntry& cancel = Buttons[0][kButtonCancel];
    bool onOk = false;
    for (auto _ : state) {
        onOk = !onOk;
        const ButtonEntry& b = onOk ? ok : cancel;
        DialogMouseMove(0, static_cast<float>(b.X + 10), static_cast<float>(b.Y + 10));
        platform::MainWindow().Present();
    }
    LabelVideoDriver(state);
}
BENCHMARK(PointerOverButtons);

// The sound slider's knob dragged one value further each step (redrawn and presented every time).
void SliderDragStep(benchmark::State& state) {
    SetUpOptionsWindow();
    SliderEntry& s = Sliders[0][0];
    const float y = static_cast<float>(s.AbsY + 10);
    float x = static_cast<float>(s.AbsX) + s.KnobOffset + 3;
    DialogMouseDown(1, x, y);
    float step = s.PixelsPerUnit;
    for (auto _ : state) {
        if (s.Value >= 100) step = -s.PixelsPerUnit;
        if (s.Value <= 2) step = s.PixelsPerUnit;
        x += step;
        DialogMouseMove(1, x, y);
        platform::MainWindow().Present();
    }
    DialogMouseUp(1, x, y);
    LabelVideoDriver(state);
}
BENCHMARK(SliderDragStep);

// Closing and opening the options window: the wall time of the opening animation on the real clock.
void OpeningAnimation(benchmark::State& state) {
    SetUpOptionsWindow();
    for (auto _ : state) {
        CloseDialogWindow(0);
        const auto start = std::chrono::steady_clock::now();
        OpenOptionsWindow();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.counters["paced_ms"] = 250 * 2;
        state.counters["took_ms"] = ms;
    }
    LabelVideoDriver(state);
}
BENCHMARK(OpeningAnimation)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
