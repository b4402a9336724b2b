// The play screen's costs: one pointer move while a word is carried (restore, store, draw, present), and
// the CPU a level in play takes while the pointer rests, in the game's own event loop, beside the same
// window sleeping in SDL's event wait. Run it under xvfb-run for figures of real presentation.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "base/paths.h"
#include "bench_window.h"
#include "cpu_share.h"
#include "engine/level_build.h"
#include "platform/event_loop.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "play/game_clock.h"
#include "play/level_setup.h"
#include "play/list_drawing.h"
#include "play/list_scrollbar.h"
#include "play/play_screen.h"
#include "play/score_display.h"
#include "play/word_moves.h"
#include "render/graphics.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"

namespace {

// The play screen with a 15 x 15 board of empty cells and a 12-letter word in the list.
void SetUpPlayScreen() {
    static bool done = false;
    if (done) return;
    done = true;
    OpenBenchWindow();
    LoadGameGraphics();
    BackBuffer.CreateFromFile(base::DataFile("images/forms/game.bmp"));
    PlayScreenBuild();
    Puzzle.GridColumns = 15;
    Puzzle.GridRows = 15;
    Puzzle.WordCount = 1;
    Puzzle.Words[1].Text = "lighthearted";
    SortWordList(Puzzle);
    Puzzle.WordsLeft = 1;
    Scrollbar_Reinit();
    Draw_List();
    DrawEmptyBoard();
    Draw_Time();
    Draw_Score();
    InGame = true;
    AppInactive = false;
    platform::DoEvents();
}

void CarryOneMove(benchmark::State& state) {
    SetUpPlayScreen();
    const WordView& word = View(1);
    UpdateHighlight(static_cast<float>(word.X + 3), static_cast<float>(word.Y + 3));
    PlayScreenMouseDown(1, 0, static_cast<float>(word.X + 3), static_cast<float>(word.Y + 3));
    if (!IsSet(Puzzle.Dragging)) state.SkipWithError("no word picked");
    LabelVideoDriver(state);
    int i = 0;
    for (auto _ : state) {
        // A small circle of moves over the board, as a hand carries a word.
        const float x = 260.0f + static_cast<float>((i * 7) % 40);
        const float y = 260.0f + static_cast<float>((i * 3) % 30);
        PlayScreenMouseMove(0, 0, x, y);
        platform::PresentPending();
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CarryOneMove)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Five seconds of the game's event loop with the clock ticking and nothing moving.
void IdleLevel(benchmark::State& state) {
    constexpr int kIdleMs = 5000;
    SetUpPlayScreen();
    Puzzle.GameType = kTimedGame;
    Puzzle.TimeMinutes = 5;
    Timers().tmrTime.SetHandler(tmrTime_Timer);
    Timers().tmrTime.SetEnabled(true);
    platform::Timer stop(platform::QuitEventLoop, kIdleMs);
    for (auto _ : state) {
        stop.SetEnabled(true);
        state.counters["cpu_share_percent"] = CpuSharePercent(platform::RunEventLoop);
        stop.SetEnabled(false);
        state.counters["floor_percent"] = IdleWindowPercent(kIdleMs);
    }
    Timers().tmrTime.SetEnabled(false);
    LabelVideoDriver(state);
}
BENCHMARK(IdleLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
