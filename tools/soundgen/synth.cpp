/*
 * Renders sound effects as float buffers at kRate. Silence sets a buffer's length, then AddTone
 * and AddNoise mix enveloped sine or FM partials and band-filtered noise into it. Any frame past
 * the buffer's end is dropped. Finish scales the mix to a peak before WriteWav stores it as 16-bit
 * mono PCM, which clamps samples to [-1, 1].
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Linear rise over `attack`, multiplied by exp(-t/decay), and zero outside [0, length); with
// attack 0.01 and t 0.005 the rise is 0.5.
double Envelope(double t, double attack, double decay, double length) {
    if (t < 0 || t >= length) return 0.0;
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return rise * std::exp(-t / decay);
}

void Put16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v & 0xff), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
void Put32(std::FILE* f, uint32_t v) {
    Put16(f, static_cast<uint16_t>(v & 0xffff));
    Put16(f, static_cast<uint16_t>(v >> 16));
}

}  // namespace

// Rounds to the nearest frame: 110 ms gives 2425.5, which becomes 2426.
int Frames(double ms) { return static_cast<int>(std::lround(ms * kRate / 1000.0)); }
Buffer Silence(double ms) { return Buffer(static_cast<size_t>(Frames(ms)), 0.0f); }

void AddTone(Buffer& out, const Tone& t) {
    double phase = 0, modPhase = 0;
    const int first = static_cast<int>(t.start * kRate);
    const int count = static_cast<int>(t.length * kRate);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double time = static_cast<double>(i) / kRate;
        // Exponential glide; halfway through a 500 to 1100 Hz tone the pitch is sqrt(500·1100),
        // about 742 Hz.
        const double freq = t.f0 * std::pow(t.f1 / t.f0, time / t.length);
        const double env = Envelope(time, t.attack, t.decay, t.length);
        // The modulation index follows the envelope, so FM brightness fades with loudness.
        const double mod = t.fmDepth * env * std::sin(modPhase);
        out[first + i] += static_cast<float>(t.gain * env * std::sin(phase + mod));
        phase += kTwoPi * freq / kRate;
        modPhase += kTwoPi * freq * t.fmRatio / kRate;
    }
}

void AddNoise(Buffer& out, const Noise& n, uint32_t seed) {
    // The same seed always gives the same noise.
    uint32_t state = seed * 2654435761u + 1;
    double low = 0, lowOfLow = 0;
    const int first = static_cast<int>(n.start * kRate);
    const int count = static_cast<int>(n.length * kRate);
    const double hpCoeff = 1.0 - std::exp(-kTwoPi * n.hp / kRate);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double time = static_cast<double>(i) / kRate;
        state = state * 1664525u + 1013904223u;
        // state >> 8 has 24 bits, so dividing by 2^23 and subtracting 1 maps it into [-1, 1).
        const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
        const double lp = n.lpEnd > 0 ? n.lp * std::pow(n.lpEnd / n.lp, time / n.length) : n.lp;
        low += (1.0 - std::exp(-kTwoPi * lp / kRate)) * (white - low);
        // Subtracting a second low-pass from the first leaves roughly the band between hp and lp.
        lowOfLow += hpCoeff * (low - lowOfLow);
        const double band = low - lowOfLow;
        out[first + i] +=
            static_cast<float>(n.gain * Envelope(time, n.attack, n.decay, n.length) * band * 3.0);
    }
}

void Finish(Buffer& b, double peak) {
    float top = 0;
    for (float v : b) top = std::max(top, std::fabs(v));
    if (top > 0) {
        const auto scale = static_cast<float>(peak / top);
        for (float& v : b) v *= scale;
    }
    // Frames(4) is 88, so the last 88 frames ramp down and the final sample becomes zero.
    const int fade = std::min<int>(Frames(4), static_cast<int>(b.size()));
    for (int i = 0; i < fade; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

bool WriteWav(const std::string& path, const Buffer& b) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const auto bytes = static_cast<uint32_t>(b.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts the 36 header bytes after this field plus the sample data.
    Put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, kRate);
    Put32(f, kRate * 2);
    Put16(f, 2);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, bytes);
    for (float v : b) {
        const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        Put16(f, static_cast<uint16_t>(static_cast<int16_t>(s)));
    }
    return std::fclose(f) == 0;
}

}  // namespace soundgen
