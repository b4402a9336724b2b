// Word meanings: one lookup in the shipped meanings.dat, the resident memory the reader adds once it has
// looked words up (the "rss_growth_mb" counter), and the bubble drawn and taken away again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/meanings_reader.h"
#include "engine/wordlist.h"
#include "base/paths.h"
#include "render/graphics.h"
#include "dialogs/meaning_bubble_picture.h"

namespace {

// meanings.dat is built beside the game, one folder above this program in the build tree.
std::filesystem::path FindMeanings() {
    for (auto dir : {platform::ProgramDataDir(), platform::ProgramDataDir().parent_path()}) {
        if (std::filesystem::exists(dir / "meanings.dat")) {
            platform::SetProgramDataDir(dir);
            return dir / "meanings.dat";
        }
    }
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

// A three-line meaning laid out, framed, drawn over the play picture and taken off again.
void BM_MeaningBubbleDraw(benchmark::State& state) {
    const std::filesystem::path file = FindMeanings();
    if (file.empty()) state.SkipWithError("meanings.dat not found");
    LoadGameFonts();
    MiscBitmap.CreateFromFile(platform::DataFile("images/misc/misc.bmp"));
    BackBuffer.CreateAtSize(800, 600);
    MeaningsReader reader(file);
    const MeaningLookup lookup = reader.Lookup("cat");
    for (auto _ : state) {
        ShowMeaningBubble(MeaningBubbleText(lookup), 100, 100, 80, 20);
        HideMeaningBubble();
    }
}
BENCHMARK(BM_MeaningBubbleDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
