// Word meanings: one lookup in the shipped meanings.dat, the resident memory the reader adds once it has
// looked words up (the "rss_growth_mb" counter), the bubble drawn and taken away again, and how many of the
// words players meet in the 100 levels have a meaning.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/paths.h"
#include "dialogs/meaning_bubble_picture.h"
#include "engine/generator.h"
#include "engine/levels.h"
#include "engine/meanings_reader.h"
#include "engine/random.h"
#include "engine/wordlist.h"
#include "render/graphics.h"
#include "session/game_session.h"

namespace {

// meanings.dat is built beside the game, one folder above this program in the build tree.
std::filesystem::path FindMeanings() {
    for (auto dir : {base::ProgramDataDir(), base::ProgramDataDir().parent_path()}) {
        if (std::filesystem::exists(dir / "meanings.dat")) {
            base::SetProgramDataDir(dir);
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
    LoadWordList(GameWordList());
    std::vector<std::string> words;
    for (int32_t i = 1; i <= GameWordList().DictionaryCount; i += 97)
        words.emplace_back(GameWordList().Dictionary[i]);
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
    MiscBitmap.CreateFromFile(base::DataFile("images/misc/misc.bmp"));
    BackBuffer.CreateAtSize(800, 600);
    MeaningsReader reader(file);
    const MeaningLookup lookup = reader.Lookup("cat");
    for (auto _ : state) {
        ShowMeaningBubble(MeaningBubbleText(lookup), 100, 100, 80, 20);
        HideMeaningBubble();
    }
}
BENCHMARK(BM_MeaningBubbleDraw)->Unit(benchmark::kMicrosecond);

// Every level generated with a few seeds: the share of its words with a meaning, and of the forty
// shortest-word shapes (2 to 4 letters) seen most often, how many have one; those without are printed.
void BM_LevelWordsWithMeaning(benchmark::State& state) {
    const std::filesystem::path file = FindMeanings();
    if (file.empty() || !LoadLevels(Levels)) state.SkipWithError("meanings.dat or levels.dat not found");
    LoadWordList(GameWordList());
    LoadPatternCache(GameWordList());
    MeaningsReader reader(file);
    constexpr int kSeeds = 5;
    constexpr std::size_t kCommonShort = 40;
    for (auto _ : state) {
        std::map<std::string, int> seen;
        for (int level = 1; level <= kLevelCount; ++level) {
            for (int seed = 1; seed <= kSeeds; ++seed) {
                UseLevelParameters(Puzzle, Levels[static_cast<std::size_t>(level)]);
                Game().Dice = Random(static_cast<uint64_t>(level * 1000 + seed));
                GenerateLevelCrossword(Puzzle, GameWordList(), Game().Dice);
                for (int word = 1; word <= Puzzle.WordCount; ++word)
                    ++seen[Puzzle.Words[static_cast<std::size_t>(word)].Text];
            }
        }
        long words = 0, withMeaning = 0;
        std::vector<std::tuple<int, std::string, bool>> shortWords;  // -count, word, has a meaning
        for (const auto& [word, count] : seen) {
            const bool found = reader.Lookup(word).Status == MeaningStatus::Found;
            words += count;
            withMeaning += found ? count : 0;
            if (word.size() <= 4) shortWords.emplace_back(-count, word, found);
        }
        std::sort(shortWords.begin(), shortWords.end());
        shortWords.resize(std::min(shortWords.size(), kCommonShort));
        int commonWithMeaning = 0;
        for (const auto& [count, word, found] : shortWords) {
            if (found)
                ++commonWithMeaning;
            else
                std::fprintf(stderr, "no meaning for the common level word \"%s\" (%d times)\n", word.c_str(),
                             -count);
        }
        state.counters["level_words_with_meaning_pct"] =
            100.0 * static_cast<double>(withMeaning) / static_cast<double>(words);
        state.counters["common_short_with_meaning"] = commonWithMeaning;
        state.counters["common_short"] = static_cast<double>(shortWords.size());
    }
}
BENCHMARK(BM_LevelWordsWithMeaning)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
