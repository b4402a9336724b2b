// Drawing and waiting costs that every screen builds on; the wait beside the window sleeping in SDL's
// event wait (run it under xvfb-run: SDL's dummy video driver polls its waits).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/clock.h"
#include "bench_window.h"
#include "cpu_share.h"
#include "platform/canvas.h"
#include "platform/event_loop.h"
#include "platform/window.h"
#include "render/sprite_bitmaps.h"
#include "session/timing.h"

namespace {

void TransparentCellDraw(benchmark::State& state) {
    platform::Canvas picture;
    picture.Create(37 * 23, 2 * 23);
    picture.FillAll(platform::Rgb(120, 90, 40));
    picture.Fill({0, 0, 23, 4}, platform::kWhite);
    cSpriteBitmaps sheet;
    sheet.CreateFromPicture(picture, 37, 2, nullptr, platform::kWhite);
    platform::Canvas stage;
    stage.Create(800, 600);
    const bool useWork = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        sheet.TransparentDraw(stage, (i * 23) % 777, (i * 7) % 577, 1 + i % 63, useWork);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TransparentCellDraw)->Arg(0)->Arg(1);

void FullWindowPresent(benchmark::State& state) {
    platform::Window& window = platform::MainWindow();
    if (!window.IsOpen() && !window.Open("Korvane", false)) {
        state.SkipWithError("no window");
        return;
    }
    platform::Pixel shade = 0;
    for (auto _ : state) {
        window.Screen().FillAll(shade += 0x010101);
        window.Present();
    }
}
BENCHMARK(FullWindowPresent)->Unit(benchmark::kMillisecond);

// CPU used by a 2-second wait that lets events run, as a share of one core.
void WaitCpuShare(benchmark::State& state) {
    platform::Window& window = platform::MainWindow();
    if (!window.IsOpen()) window.Open("Korvane", false);
    InitClock();
    for (auto _ : state) {
        state.counters["cpu_share_percent"] = CpuSharePercent([] { Wait(2000, true); });
        state.counters["floor_percent"] = IdleWindowPercent(2000);
    }
    LabelVideoDriver(state);
}
BENCHMARK(WaitCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    platform::MainWindow().Close();
    return 0;
}
