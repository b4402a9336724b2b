// Reading the settings file up to its size limit: one section of many keys, and many sections. The time
// must grow with the file's length, not with its square: on the shared 2-core build machine 64 KiB took
// about 1.0-1.5 ms of CPU, where the reader that compared every name with every other took 440-460 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/ini_store.h"

namespace {

std::filesystem::path WriteSettings(bool sections, std::size_t bytes) {
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    const std::filesystem::path file = std::filesystem::path(mkdtemp(folder.data())) / "settings.ini";
    std::string text = "[Options]\n";
    for (int i = 0; text.size() + 32 < bytes; ++i)
        text += sections ? "[S" + std::to_string(i) + "]\n" : "Key " + std::to_string(i) + "=1\n";
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

void ReadSettings(benchmark::State& state, bool sections) {
    const std::filesystem::path file = WriteSettings(sections, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        IniStore store;
        if (store.Load(file) != IniStore::LoadResult::Read) state.SkipWithError("the file was not read");
        benchmark::DoNotOptimize(store);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    std::filesystem::remove_all(file.parent_path());
}

void ManyKeys(benchmark::State& state) { ReadSettings(state, false); }
void ManySections(benchmark::State& state) { ReadSettings(state, true); }
BENCHMARK(ManyKeys)->Arg(16 * 1024)->Arg(IniStore::kMaxFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(ManySections)->Arg(16 * 1024)->Arg(IniStore::kMaxFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
