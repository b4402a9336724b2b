// The player's history: reading 10,000 and 100,000 finished levels and computing the statistics window's
// figures, against a floor that reads the same file in the same pieces and only counts its lines; and
// appending one line (one write, synced), on disk and in memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/utc_time.h"
#include "engine/history_figures.h"
#include "engine/history_file.h"

namespace {

namespace fs = std::filesystem;

const int64_t kNow = *base::ParseUtc("2026-12-14T12:00:00Z");

fs::path TempFolder(const fs::path& under = fs::temp_directory_path()) {
    std::string folder = (under / "korvane-bench-XXXXXX").string();
    return mkdtemp(folder.data());
}

HistoryLine Level(int64_t i) {
    HistoryLine line;
    line.Finished = kNow - 3600 * (200'000 - i);
    line.Game = static_cast<HistoryGame>(i % kHistoryGames);
    line.Level = static_cast<int32_t>(i % 100 + 1);
    line.Score = static_cast<int32_t>(i % 100 * 150);
    line.LevelScore = static_cast<int32_t>(100 + i % 90);
    line.Moves = static_cast<int32_t>(10 + i % 17);
    line.Seconds = static_cast<int32_t>(60 + i % 300);
    return line;
}

fs::path WriteHistory(int64_t levels) {
    const fs::path file = TempFolder() / "history.csv";
    std::string text = std::string(kHistoryHeader) + '\n';
    for (int64_t i = 0; i < levels; ++i) text += FormatHistoryLine(Level(i)) + '\n';
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

void ReadAndCompute(benchmark::State& state) {
    const fs::path file = WriteHistory(state.range(0));
    for (auto _ : state) {
        const HistorySummary summary = SummariseHistory(file, kNow);
        if (summary.Reading.ValidLines != state.range(0)) state.SkipWithError("lines were lost");
        benchmark::DoNotOptimize(summary);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    fs::remove_all(file.parent_path());
}

// The floor: the same reading work (open, 1 MiB pieces) with only a count of line ends.
void CountLines(benchmark::State& state) {
    const fs::path file = WriteHistory(state.range(0));
    std::vector<char> piece(1 << 20);
    for (auto _ : state) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        int64_t lines = 0;
        for (ssize_t got; (got = read(fd, piece.data(), piece.size())) > 0;)
            lines += std::count(piece.data(), piece.data() + got, '\n');
        close(fd);
        if (lines != state.range(0) + 1) state.SkipWithError("lines were lost");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    fs::remove_all(file.parent_path());
}

// On the disk of the temporary folder, where the sync waits for the device; and in memory (/dev/shm),
// where what is left is the game's own work.
void Append(benchmark::State& state, const fs::path& under) {
    if (!fs::is_directory(under)) {
        state.SkipWithError("no such folder");
        return;
    }
    const fs::path folder = TempFolder(under);
    const fs::path file = folder / "history.csv";
    int64_t i = 0;
    for (auto _ : state)
        if (!AppendHistoryLine(file, Level(i++))) state.SkipWithError("the append failed");
    fs::remove_all(folder);
}

BENCHMARK(ReadAndCompute)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(CountLines)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
void AppendOnDisk(benchmark::State& state) { Append(state, fs::temp_directory_path()); }
void AppendInMemory(benchmark::State& state) { Append(state, "/dev/shm"); }
BENCHMARK(AppendOnDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK(AppendInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
