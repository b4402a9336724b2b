// Cost of the audio layer: CPU of mixing one tune and three effects, memory of the five loaded tunes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "base/paths.h"
#include "cpu_share.h"
#include "platform/audio_mixer.h"

namespace {

constexpr const char* kTunes[] = {"intro", "bgmusic1", "bgmusic2", "hallfame", "complete"};

// The tunes are built beside the game, one folder above the benchmarks.
std::filesystem::path MusicDir() {
    const auto here = platform::ProgramDataDir();
    return std::filesystem::exists(here / "music") ? here / "music" : here.parent_path() / "music";
}

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A short effect at the game's rate: the game's own effects are of this kind.
std::unique_ptr<platform::Sample> Effect(int frames) {
    auto s = std::make_unique<platform::Sample>();
    s->pcm.resize(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s->pcm[static_cast<size_t>(i)] = static_cast<int16_t>((i * 37) % 20000 - 10000);
    s->step = (uint64_t{22050} << 32) / platform::kMixRate;
    s->maxPlaybacks = 3;
    return s;
}

void BM_MixOneTuneAndThreeEffects(benchmark::State& state) {
    platform::AudioMixer mixer;
    const uint32_t tune = mixer.AddTune(platform::LoadTuneFile(MusicDir() / "bgmusic1.xm"));
    if (!tune) {
        state.SkipWithError("bgmusic1.xm not found");
        return;
    }
    const uint32_t effect = mixer.AddSample(Effect(50000));  // 2.3 s, like the longest effect
    mixer.PlayTune(tune, 0, 0, true);
    constexpr int kBlock = 1024;  // the device's buffer
    std::vector<int16_t> out(2 * kBlock);
    int64_t blocks = 0;
    const double cpuStart = CpuSeconds();
    for (auto _ : state) {
        // Keep three playbacks going all the time.
        while (mixer.ActivePlaybacks(effect) < 3) mixer.PlaySample(effect, -30);
        mixer.Render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        ++blocks;
    }
    // Share of one core the mixing takes while the sound plays in real time.
    const double audioSeconds = static_cast<double>(blocks) * kBlock / platform::kMixRate;
    state.counters["audio_s"] = audioSeconds;
    state.counters["core_percent"] = 100.0 * (CpuSeconds() - cpuStart) / audioSeconds;
}
BENCHMARK(BM_MixOneTuneAndThreeEffects)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_MemoryOfTheFiveTunes(benchmark::State& state) {
    for (auto _ : state) {
        const long before = ResidentKb();
        platform::AudioMixer mixer;
        uintmax_t fileBytes = 0;
        for (const char* name : kTunes) {
            const auto path = MusicDir() / (std::string(name) + ".xm");
            if (!mixer.AddTune(platform::LoadTuneFile(path))) {
                state.SkipWithError("a tune did not load");
                return;
            }
            fileBytes += std::filesystem::file_size(path);
        }
        state.counters["resident_kb"] = static_cast<double>(ResidentKb() - before);
        state.counters["files_kb"] = static_cast<double>(fileBytes) / 1024.0;
    }
}
BENCHMARK(BM_MemoryOfTheFiveTunes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
