#pragma once
// Small synthesis kit for the effects: every sound is a sum of enveloped oscillators and filtered noise.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;

using Buffer = std::vector<float>;

Buffer Silence(double ms);
int Frames(double ms);

// A partial whose pitch glides exponentially from f0 to f1 and whose amplitude decays
// exponentially with time constant `decay` seconds after a short attack.
struct Tone {
    double f0 = 440, f1 = 440;  // Hz
    double start = 0;           // seconds into the buffer
    double length = 0.1;        // seconds
    double attack = 0.003;      // seconds
    double decay = 0.05;        // seconds
    double gain = 0.5;
    double fmRatio = 0, fmDepth = 0;  // optional FM for bell and wood colours
};
void AddTone(Buffer& out, const Tone& t);

// Noise through a one-pole band (high-pass hp, low-pass lp, Hz), decaying like a tone.
struct Noise {
    double start = 0, length = 0.05, attack = 0.001, decay = 0.02, gain = 0.3;
    double hp = 500, lp = 4000;
    double lpEnd = 0;  // when non-zero the low-pass glides to this
};
void AddNoise(Buffer& out, const Noise& n, uint32_t seed);

// Scale to the given peak and fade the last few milliseconds so nothing clicks.
void Finish(Buffer& b, double peak);
bool WriteWav(const std::string& path, const Buffer& b);

}  // namespace soundgen
