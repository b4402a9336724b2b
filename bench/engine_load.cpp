// Start-up cost of the engine's data: the embedded word list and plcache.dat.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/paths.h"
#include "engine/wordlist.h"

namespace {

// The cache is built beside the game, one folder above this program in the build tree.
bool FindCache() {
    for (auto dir : {platform::ProgramDataDir(), platform::ProgramDataDir().parent_path()}) {
        if (std::filesystem::exists(dir / "plcache.dat")) {
            platform::SetProgramDataDir(dir);
            return true;
        }
    }
    return false;
}

void BM_LoadWordList(benchmark::State& state) {
    for (auto _ : state) {
        LoadWordList();
        benchmark::DoNotOptimize(WordList.DictionaryCount);
    }
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

void BM_LoadPatternCache(benchmark::State& state) {
    if (!FindCache()) state.SkipWithError("plcache.dat not found");
    for (auto _ : state) {
        LoadPatternCache();
        benchmark::DoNotOptimize(WordList.PatternCacheCount);
    }
    state.counters["records"] = WordList.PatternCacheCount;
}
BENCHMARK(BM_LoadPatternCache)->Unit(benchmark::kMillisecond);

void BM_LoadWordListAndCache(benchmark::State& state) {
    if (!FindCache()) state.SkipWithError("plcache.dat not found");
    for (auto _ : state) {
        LoadWordList();
        LoadPatternCache();
        benchmark::DoNotOptimize(WordList.PatternCacheCount);
    }
}
BENCHMARK(BM_LoadWordListAndCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
