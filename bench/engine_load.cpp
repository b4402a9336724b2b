// Start-up cost of the engine's data: the embedded word list and plcache.dat.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/paths.h"
#include "engine/wordlist.h"
#include "session/game_session.h"

namespace {

// The cache is built beside the game, one folder above this program in the build tree.
bool FindCache() {
    for (auto dir : {base::ProgramDataDir(), base::ProgramDataDir().parent_path()}) {
        if (std::filesystem::exists(dir / "plcache.dat")) {
            base::SetProgramDataDir(dir);
            return true;
        }
    }
    return false;
}

void BM_LoadWordList(benchmark::State& state) {
    for (auto _ : state) {
        LoadWordList(GameWordList());
        benchmark::DoNotOptimize(GameWordList().DictionaryCount);
    }
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

void BM_LoadPatternCache(benchmark::State& state) {
    if (!FindCache()) state.SkipWithError("plcache.dat not found");
    for (auto _ : state) {
        LoadPatternCache(GameWordList());
        benchmark::DoNotOptimize(GameWordList().PatternCacheCount);
    }
    state.counters["records"] = GameWordList().PatternCacheCount;
}
BENCHMARK(BM_LoadPatternCache)->Unit(benchmark::kMillisecond);

void BM_LoadWordListAndCache(benchmark::State& state) {
    if (!FindCache()) state.SkipWithError("plcache.dat not found");
    for (auto _ : state) {
        LoadWordList(GameWordList());
        LoadPatternCache(GameWordList());
        benchmark::DoNotOptimize(GameWordList().PatternCacheCount);
    }
}
BENCHMARK(BM_LoadWordListAndCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
