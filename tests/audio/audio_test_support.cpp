/*
 * Builds small in-memory PCM WAV files for the audio tests, a 44-byte header then sine samples,
 * and measures per-side loudness of interleaved stereo.
 */
#include "audio/audio_test_support.h"

#include <numbers>

namespace audio_test {

namespace {
// Appends x little-endian, lowest byte first, in the given number of bytes; 16 over 2 bytes gives
// 0x10, 0x00.
void Put(std::vector<uint8_t>& v, uint32_t x, int bytes) {
    for (int i = 0; i < bytes; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
}  // namespace

std::vector<uint8_t> SineWav(int frames, int rate, int channels, int bits) {
    const auto dataBytes = static_cast<uint32_t>(frames * channels * bits / 8);
    std::vector<uint8_t> v;
    v.insert(v.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after this field: the 36 header bytes still to come plus the
    // data.
    Put(v, 36 + dataBytes, 4);
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(v, 16, 4);
    Put(v, 1, 2);
    Put(v, static_cast<uint32_t>(channels), 2);
    Put(v, static_cast<uint32_t>(rate), 4);
    Put(v, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    Put(v, static_cast<uint32_t>(channels * bits / 8), 2);
    Put(v, static_cast<uint32_t>(bits), 2);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    Put(v, dataBytes, 4);
    for (int i = 0; i < frames; ++i) {
        // A 440 Hz tone at half scale; 8-bit samples are unsigned around 128, 16-bit ones signed.
        const double s = 0.5 * std::sin(2 * std::numbers::pi * 440.0 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 16)
                Put(v, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))), 2);
            else
                Put(v, static_cast<uint32_t>(std::lround(128 + s * 127)), 1);
        }
    }
    return v;
}

Loudness Measure(const std::vector<int16_t>& stereo) {
    double l = 0, r = 0;
    const size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        l += static_cast<double>(stereo[2 * i]) * stereo[2 * i];
        r += static_cast<double>(stereo[2 * i + 1]) * stereo[2 * i + 1];
    }
    // Empty or single-sample input gives zero loudness rather than dividing by zero.
    if (frames == 0) return {};
    const auto n = static_cast<double>(frames);
    return {std::sqrt(l / n) / 32768.0, std::sqrt(r / n) / 32768.0};
}

}  // namespace audio_test
