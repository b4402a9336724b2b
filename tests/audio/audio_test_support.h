#pragma once
// Helpers shared by the audio tests: synthetic effects and loudness of mixed stereo.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace audio_test {

// A RIFF WAVE file of a 16-bit sine at `rate`, `frames` long.
std::vector<uint8_t> SineWav(int frames, int rate = 22050, int channels = 1, int bits = 16);

struct Loudness {
    double left = 0, right = 0;  // RMS, 0..1
};
Loudness Measure(const std::vector<int16_t>& stereo);

inline std::filesystem::path MusicFile(const char* name) {
    return std::filesystem::path(KORVANE_CONTENT_DIR) / "music" / name;
}

}  // namespace audio_test
