// Latency of spoken play: from a key's announcement to the first sample of its speech leaving the mixer.
// Each iteration announces a carried word's step, as an arrow key does, and renders the mixer in the
// device's 1024-frame blocks until speech is heard; the reported figure adds the audio rendered before the
// first audible sample to the time the synthesis and the rendering took. The device's own buffer (23 ms at
// 44.1 kHz) comes on top.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

#include "audio/announcement_texts.h"
#include "audio/audio.h"
#include "audio/speech.h"
#include "platform/audio_device.h"
#include "platform/audio_mixer.h"

namespace {

void BM_KeyToFirstSpeechSample(benchmark::State& state) {
    if (!platform::AudioOpenOffline()) {
        state.SkipWithError("no mixer");
        return;
    }
    platform::AudioSetSampleVolume(89);
    Audio.AudioAvailable = -1;
    Speech().Enabled = true;
    if (!SpeechVoiceReady()) {
        state.SkipWithError(("no voice: " + Speech().Unavailable).c_str());
        return;
    }
    std::array<int16_t, 2 * 1024> block{};
    double worstMs = 0;
    double totalMs = 0;
    int column = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        column = column % 12 + 1;
        Announce(CarryText(3, column, column % 2 == 0));
        long framesBefore = 0;
        bool heard = false;
        while (!heard && framesBefore < platform::kMixRate) {
            platform::AudioRenderOffline(block.data(), 1024);
            for (int i = 0; i < 1024 && !heard; ++i) {
                heard = std::abs(block[2 * static_cast<std::size_t>(i)]) > 64;
                if (!heard) ++framesBefore;
            }
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() +
            1000.0 * static_cast<double>(framesBefore) / platform::kMixRate;
        worstMs = std::max(worstMs, ms);
        totalMs += ms;
        benchmark::DoNotOptimize(block);
    }
    state.counters["mean_ms"] = totalMs / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worstMs;
    platform::AudioClose();
}
BENCHMARK(BM_KeyToFirstSpeechSample)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
