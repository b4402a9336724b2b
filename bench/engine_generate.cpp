// Unpaced generation of a 15 x 15 crossword, lengths 3 to 12, no word limits: median and 99th percentile
// over a sequence of seeds, as a level start would see them. The percentiles are of the generating
// thread's CPU time, which other programs on the machine do not change; the wall median beside them shows
// how much the machine's load added.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "base/paths.h"
#include "engine/generator.h"
#include "engine/random.h"
#include "engine/wordlist.h"
#include "session/game_session.h"

namespace {

void LoadOnce() {
    static bool loaded = false;
    if (loaded) return;
    LoadWordList(GameWordList());
    for (auto dir : {base::ProgramDataDir(), base::ProgramDataDir().parent_path()})
        if (std::filesystem::exists(dir / "plcache.dat")) base::SetProgramDataDir(dir);
    LoadPatternCache(GameWordList());
    loaded = true;
}

void GenerateOne(uint64_t seed, int firstRow, int firstColumn) {
    Puzzle.GridColumns = 15;
    Puzzle.GridRows = 15;
    Puzzle.MinWordLength = 3;
    Puzzle.MaxWordLength = 12;
    Puzzle.MaxAcrossWords = -1;
    Puzzle.MaxDownWords = -1;
    Puzzle.FirstAcrossRow = firstRow;
    Puzzle.FirstDownColumn = firstColumn;
    Game().Dice = Random(seed);
    GenerateCrossword(Puzzle, GameWordList(), Game().Dice);
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_Generate15x15(benchmark::State& state) {
    LoadOnce();
    std::vector<double> ms, wallMs;
    uint64_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        GenerateOne(seed, static_cast<int>(seed % 2), static_cast<int>((seed / 2) % 2));
        ms.push_back(ThreadCpuMs() - cpuStart);
        wallMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(Puzzle.WordCount);
        ++seed;
    }
    const auto at = [](std::vector<double>& v, double q) {
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
    };
    state.counters["cpu_median_ms"] = at(ms, 0.5);
    state.counters["cpu_p99_ms"] = at(ms, 0.99);
    state.counters["cpu_max_ms"] = ms.back();
    state.counters["wall_median_ms"] = at(wallMs, 0.5);
    state.counters["cache_records"] = GameWordList().PatternCacheCount;
}
BENCHMARK(BM_Generate15x15)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
