// Saving a game (the whole record, written to a temporary file, flushed and renamed over the old one) and
// loading it back, with a full 15 x 15 crossword of words in the model.
#include "engine/saved_games.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/game_type.h"
#include "session/game_session.h"

namespace {

void SetUp() {
    static bool done = false;
    if (done) return;
    done = true;
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    setenv("XDG_DATA_HOME", mkdtemp(folder.data()), 1);
    Puzzle.GameType = kClassicGame;
    Puzzle.GridColumns = 15;
    Puzzle.GridRows = 15;
    // About what a crossed 15 x 15 grid holds: every letter cell in two words at the most.
    Puzzle.WordCount = 50;
    Puzzle.WordsLeft = 25;
    for (int i = 1; i <= Puzzle.WordCount; ++i) {
        Puzzle.Words[static_cast<std::size_t>(i)].Text =
            std::string(static_cast<std::size_t>(3 + i % 7), 'a');
        Puzzle.Words[static_cast<std::size_t>(i)].InList = ToFlag(i % 2 == 0);
    }
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c) Puzzle.Board.Letters(c, r) = 'a' + (c + r) % 26;
}

void SaveGameToDisk(benchmark::State& state) {
    SetUp();
    for (auto _ : state) {
        if (!SaveGame(Puzzle, kTrue))
            state.SkipWithError(("the save failed: " + SavedGamePath(kClassicGame).string()).c_str());
    }
}
BENCHMARK(SaveGameToDisk)->Unit(benchmark::kMillisecond);

void LoadGameFromDisk(benchmark::State& state) {
    SetUp();
    if (!SaveGame(Puzzle, kTrue))
        state.SkipWithError(("the save failed: " + SavedGamePath(kClassicGame).string()).c_str());
    for (auto _ : state) {
        LoadGame(Puzzle);
        benchmark::DoNotOptimize(SavedGameValid);
    }
}
BENCHMARK(LoadGameFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
