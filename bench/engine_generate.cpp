// Unpaced generation of a 15 x 15 crossword, lengths 3 to 12, no word limits: median and 99th percentile
// over a sequence of seeds, as a level start would see them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
    for (auto dir : {platform::ProgramDataDir(), platform::ProgramDataDir().parent_path()})
        if (std::filesystem::exists(dir / "plcache.dat")) platform::SetProgramDataDir(dir);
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

void BM_Generate15x15(benchmark::State& state) {
    LoadOnce();
    std::vector<double> ms;
    uint64_t seed = 1;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        GenerateOne(seed, static_cast<int>(seed % 2), static_cast<int>((seed / 2) % 2));
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(Puzzle.WordCount);
        ++seed;
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
    state.counters["cache_records"] = GameWordList().PatternCacheCount;
}
BENCHMARK(BM_Generate15x15)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
