// Cost of the audio layer: CPU of mixing one tune (alone, and with three effects) next to its floor, the
// same library decoding the same tune in the same blocks with nothing else; the same two live, through an
// SDL audio device (the dummy driver unless SDL_AUDIODRIVER names another) over ten seconds of real time;
// memory of the five loaded tunes; and the latency of an effect while a tune plays, from the call that
// drops it to the block that carries its first sample leaving the mixer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <libopenmpt/libopenmpt.hpp>
#include <string>
#include <thread>
#include <vector>

#include "base/paths.h"
#include "base/read_file.h"
#include "cpu_share.h"
#include "platform/audio_device.h"
#include "platform/audio_mixer.h"

namespace {

constexpr const char* kTunes[] = {"intro", "bgmusic1", "bgmusic2", "hallfame", "complete"};

// The tunes are built beside the game, one folder above the benchmarks.
std::filesystem::path MusicDir() {
    const auto here = base::ProgramDataDir();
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

constexpr int kBlock = 1024;  // the device's buffer

// Share of one core that producing `blocks` blocks took since cpuStart, were they played in real time.
void ReportShare(benchmark::State& state, int64_t blocks, double cpuStart) {
    const double audioSeconds = static_cast<double>(blocks) * kBlock / platform::kMixRate;
    state.counters["audio_s"] = audioSeconds;
    state.counters["core_percent"] = 100.0 * (CpuSeconds() - cpuStart) / audioSeconds;
}

// The floor: libopenmpt alone, as the mixer calls it.
void BM_DecodeTuneAlone(benchmark::State& state) {
    const std::optional<std::string> file = base::ReadWholeFile(MusicDir() / "bgmusic1.xm", 16 << 20);
    if (!file) {
        state.SkipWithError("bgmusic1.xm not found");
        return;
    }
    std::ostream log(nullptr);
    openmpt::module module(std::vector<char>(file->begin(), file->end()), log);
    module.set_repeat_count(-1);
    std::vector<float> out(2 * kBlock);
    int64_t blocks = 0;
    const double cpuStart = CpuSeconds();
    for (auto _ : state) {
        module.read_interleaved_stereo(platform::kMixRate, kBlock, out.data());
        benchmark::DoNotOptimize(out.data());
        ++blocks;
    }
    ReportShare(state, blocks, cpuStart);
}
BENCHMARK(BM_DecodeTuneAlone)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_MixOneTune(benchmark::State& state) {
    platform::AudioMixer mixer;
    const uint32_t tune = mixer.AddTune(platform::LoadTuneFile(MusicDir() / "bgmusic1.xm"));
    if (!tune) {
        state.SkipWithError("bgmusic1.xm not found");
        return;
    }
    mixer.SetMusicVolume(80);  // a volume other than full, as players set it
    mixer.PlayTune(tune, 0, 0, true);
    std::vector<int16_t> out(2 * kBlock);
    int64_t blocks = 0;
    const double cpuStart = CpuSeconds();
    for (auto _ : state) {
        mixer.Render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        ++blocks;
    }
    ReportShare(state, blocks, cpuStart);
}
BENCHMARK(BM_MixOneTune)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

constexpr auto kLiveTime = std::chrono::seconds(10);

void DecodeInto(void* module, Uint8* stream, int len) {
    auto* tune = static_cast<openmpt::module*>(module);
    const auto frames = static_cast<std::size_t>(len) / 4;
    const std::size_t got =
        tune->read_interleaved_stereo(platform::kMixRate, frames, reinterpret_cast<std::int16_t*>(stream));
    if (got < frames) std::memset(stream + got * 4, 0, (frames - got) * 4);
}

// The live floor: an SDL device whose callback is libopenmpt decoding the tune, nothing else.
void BM_LiveDecodeAlone(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::optional<std::string> file = base::ReadWholeFile(MusicDir() / "bgmusic1.xm", 16 << 20);
    if (!file || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        state.SkipWithError("no tune or no audio device");
        return;
    }
    openmpt::module module(std::vector<char>(file->begin(), file->end()));
    module.set_repeat_count(-1);
    SDL_AudioSpec want{};
    want.freq = platform::kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kBlock;
    want.callback = DecodeInto;
    want.userdata = &module;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    for (auto _ : state) {
        SDL_PauseAudioDevice(device, 0);
        state.counters["core_percent"] = CpuSharePercent([] { std::this_thread::sleep_for(kLiveTime); });
    }
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
BENCHMARK(BM_LiveDecodeAlone)->Iterations(1)->Unit(benchmark::kSecond);

// The game's audio layer with its device (the dummy driver unless SDL_AUDIODRIVER names another).
bool OpenGameDevice(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (platform::AudioOpen()) return true;
    state.SkipWithError("no audio device");
    return false;
}

// The game's audio layer playing the same tune through the same kind of device.
void BM_LiveGameTune(benchmark::State& state) {
    if (!OpenGameDevice(state)) return;
    platform::AudioSetMusicVolume(80);
    const uint32_t tune = platform::AudioLoadTune(MusicDir() / "bgmusic1.xm");
    if (!tune) state.SkipWithError("bgmusic1.xm not found");
    for (auto _ : state) {
        platform::AudioPlayTune(tune, 0, 0, true);
        state.counters["core_percent"] = CpuSharePercent([] { std::this_thread::sleep_for(kLiveTime); });
    }
    platform::AudioClose();
}
BENCHMARK(BM_LiveGameTune)->Iterations(1)->Unit(benchmark::kSecond);

// A RIFF WAVE file of 16-bit mono PCM at 22,050 Hz that is loud from its first sample.
std::vector<uint8_t> LoudWav(int frames) {
    std::vector<uint8_t> wav;
    const auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto tag = [&](const char* text) { wav.insert(wav.end(), text, text + 4); };
    const auto dataBytes = static_cast<uint32_t>(2 * frames);
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);          // PCM
    put(1, 2);          // mono
    put(22050, 4);      // frames a second
    put(2 * 22050, 4);  // bytes a second
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (int i = 0; i < frames; ++i) put(static_cast<uint16_t>(i % 2 ? 12000 : -12000), 2);
    return wav;
}

void BM_EffectLatency(benchmark::State& state) {
    if (!OpenGameDevice(state)) return;
    // With a tune (1), it plays silently, so that the effect is all that leaves the mixer; without one the
    // device rests between the drops (0), or rests long enough to be closed and opened again by each (2).
    const bool withTune = state.range(0) == 1;
    const bool reopened = state.range(0) == 2;
    platform::AudioSetMusicVolume(0);
    platform::AudioSetSampleVolume(100);
    const uint32_t tune = platform::AudioLoadTune(MusicDir() / "bgmusic1.xm");
    const std::vector<uint8_t> wav = LoudWav(2205);
    const uint32_t effect = platform::AudioLoadSample(wav.data(), wav.size(), 1);
    if (!tune || !effect || (withTune && !platform::AudioPlayTune(tune, 0, 0, true)))
        state.SkipWithError("nothing to play");
    using Steady = std::chrono::steady_clock;
    std::atomic<int64_t> heardNs{0};
    platform::AudioWatchOutput([&](const int16_t* out, int frames) {
        for (int i = 0; i < 2 * frames; ++i) {
            if (out[i] != 0) {
                int64_t none = 0;
                heardNs.compare_exchange_strong(none, Steady::now().time_since_epoch().count());
                return;
            }
        }
    });
    std::vector<double> ms;
    uint32_t seed = 12345;
    for (auto _ : state) {
        for (int drop = 0; drop < (reopened ? 8 : 60); ++drop) {
            seed = seed * 1103515245u + 12345u;
            const int restMs = reopened ? platform::kAudioCloseAfterRestMs + 500 : 150;
            std::this_thread::sleep_for(std::chrono::milliseconds(restMs + (seed >> 16) % 50));
            heardNs = 0;
            const int64_t dropped = Steady::now().time_since_epoch().count();
            platform::AudioPlaySample(effect, 0);
            while (heardNs == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
            ms.push_back(static_cast<double>(heardNs - dropped) / 1e6);
        }
    }
    platform::AudioWatchOutput(nullptr);
    const char* driver = SDL_GetCurrentAudioDriver();
    state.SetLabel(std::string(driver ? driver : "no") + " audio driver");
    platform::AudioClose();
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_EffectLatency)
    ->ArgName("tune_rest_closed")
    ->Arg(1)
    ->Arg(0)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The game's audio layer with its device open and nothing to play, as on a menu with the music off.
void BM_LiveNothingPlays(benchmark::State& state) {
    if (!OpenGameDevice(state)) return;
    for (auto _ : state)
        state.counters["core_percent"] = CpuSharePercent([] { std::this_thread::sleep_for(kLiveTime); });
    platform::AudioClose();
}
BENCHMARK(BM_LiveNothingPlays)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MixOneTuneAndThreeEffects(benchmark::State& state) {
    platform::AudioMixer mixer;
    const uint32_t tune = mixer.AddTune(platform::LoadTuneFile(MusicDir() / "bgmusic1.xm"));
    if (!tune) {
        state.SkipWithError("bgmusic1.xm not found");
        return;
    }
    const uint32_t effect = mixer.AddSample(Effect(50000));  // 2.3 s, like the longest effect
    mixer.PlayTune(tune, 0, 0, true);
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
    ReportShare(state, blocks, cpuStart);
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
