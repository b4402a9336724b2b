// Word meanings: one lookup in the shipped meanings.dat, and the resident memory the reader adds once it
// has looked words up (the "rss_growth_mb" counter).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/meanings_reader.h"
#include "engine/wordlist.h"
#include "platform/paths.h"

namespace {

// meanings.dat is built beside the game, one folder above this program in the build tree.
std::filesystem::path FindMeanings() {
    for (auto dir : {platform::ProgramDataDir(), platform::ProgramDataDir().parent_path()})
        if (std::filesystem::exists(dir / "meanings.dat")) return dir / "meanings.dat";
    return {};
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// Every 97th word of the list, spread over the whole file.
std::vector<std::string> SpreadWords() {
    LoadWordList();
    std::vector<std::string> words;
    for (int32_t i = 1; i <= WordList.DictionaryCount; i += 97) words.emplace_back(WordList.Dictionary[i]);
    return words;
}

void BM_MeaningLookup(benchmark::State& state) {
    const std::filesystem::path file = FindMeanings();
    if (file.empty()) state.SkipWithError("meanings.dat not found");
    const std::vector<std::string> words = SpreadWords();
    const double before = ResidentMegabytes();
    MeaningsReader reader(file);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.Lookup(words[next]));
        next = (next + 1) % words.size();
    }
    state.counters["rss_growth_mb"] = ResidentMegabytes() - before;
}
BENCHMARK(BM_MeaningLookup)->Unit(benchmark::kMicrosecond);

// The first lookup reads the offsets and the words.
void BM_MeaningFirstLookup(benchmark::State& state) {
    const std::filesystem::path file = FindMeanings();
    if (file.empty()) state.SkipWithError("meanings.dat not found");
    for (auto _ : state) {
        MeaningsReader reader(file);
        benchmark::DoNotOptimize(reader.Lookup("kaddish"));
    }
}
BENCHMARK(BM_MeaningFirstLookup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
