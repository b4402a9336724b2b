/*
 * Synthesises the tunes' instruments as 16-bit samples at 22,050 Hz. Each builder fills a buffer
 * of doubles, ToPcm scales it to a set peak, and Tune sets the relative note and finetune so the
 * sample plays at the intended pitch on C-4. MakeInstruments adds envelopes, fadeout and vibrato,
 * and returns the instruments in the order that pattern instrument numbers refer to. Noise always
 * starts from fixed seeds, so every run produces the same samples.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace musicgen {

namespace {

constexpr double kRate = 22050;
constexpr int kPeriod = 84;  // samples per cycle of the pitched waveforms: 262.5 Hz, about middle C
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Normalises by the largest absolute value, so the loudest sample becomes peak times 32767 and the
// shape of the rest is kept.
std::vector<int16_t> ToPcm(const std::vector<double>& v, double peak) {
    double top = 0;
    for (double x : v) top = std::max(top, std::fabs(x));
    std::vector<int16_t> pcm(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(v[i] / top * peak * 32767));
    return pcm;
}

// Relative note and finetune so that XM note C-4 sounds as middle C (or, for drums, the sample plays
// at its own rate), given the pitch the sample holds when played at kRate.
void Tune(Instrument& ins, double pitchHz) {
    // Semitones between the pitch the sample gives at the XM base rate of 8363 Hz and middle C.
    // For 262.5 Hz this is about 16.73, giving a relative note of 17 and a finetune of round(-0.27
    // × 128) = -35.
    const double semis = 12.0 * std::log2(261.6256 * kRate / (pitchHz * 8363.0));
    const double whole = std::round(semis);
    ins.relativeNote = static_cast<int8_t>(whole);
    ins.finetune = static_cast<int8_t>(std::clamp(std::lround((semis - whole) * 128.0), -128L, 127L));
}

// Linear congruential step. The top 24 bits are returned, because the low bits of such a generator
// repeat quickly.
uint32_t Noise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}
// 24-bit value divided by 2^23 lies in 0..2, so the result lies in -1..1.
double White(uint32_t& state) { return static_cast<double>(Noise(state)) / 8388608.0 - 1.0; }

// Harmonics with amplitude amp[k-1] fading at rate decay(k) per second.
Instrument Struck(const char* name, int seconds10, double bright) {
    Instrument ins;
    ins.name = name;
    const int n = static_cast<int>(kRate * seconds10 / 10);
    std::vector<double> v(static_cast<size_t>(n));
    for (int k = 1; k <= 10; ++k) {
        const double amp = 1.0 / std::pow(k, 1.6 - bright) * (k % 2 == 0 ? 0.7 : 1.0);
        const double decay = 1.2 + 0.9 * k;
        const double detune = 1.0 + 0.0004 * k * k;  // slight stretch like a real string
        for (int i = 0; i < n; ++i) {
            const double t = i / kRate;
            v[static_cast<size_t>(i)] +=
                amp * std::exp(-decay * t) * std::sin(kTwoPi * 262.5 * k * detune * t);
        }
    }
    // Short linear fade-in so the sample does not start with a click.
    for (int i = 0; i < std::min(n, 40); ++i) v[static_cast<size_t>(i)] *= i / 40.0;
    ins.pcm = ToPcm(v, 0.9);
    ins.envelope = {{0, 64}, {1, 64}};
    ins.sustainPoint = 1;
    ins.fadeout = 0x300;
    Tune(ins, 262.5);
    return ins;
}

// Plucked string built from a delay line of one period with an averaging filter.
Instrument Harp() {
    Instrument ins;
    ins.name = "harp";
    // Plucked string: a delay line of one period with an averaging filter.
    const int n = static_cast<int>(kRate * 1.6);
    std::vector<double> line(kPeriod);
    uint32_t seed = 77;
    // A fixed seed makes the harp sample identical on every run.
    for (double& x : line) x = White(seed);
    std::vector<double> v(static_cast<size_t>(n));
    double lowpass = 0;
    for (int i = 0; i < n; ++i) {
        const size_t at = static_cast<size_t>(i % kPeriod);
        const double next = line[(at + 1) % kPeriod];
        const double out = line[at];
        // Averaging with 0.498 instead of 0.5 removes a little energy on each pass, so the string
        // dies away. The averaging also dulls the high partials faster than the low ones.
        line[at] = 0.498 * (out + next);
        // One-pole smoothing of the output takes the edge off the noise burst at the start.
        lowpass += 0.5 * (out - lowpass);
        v[static_cast<size_t>(i)] = lowpass;
    }
    ins.pcm = ToPcm(v, 0.9);
    ins.envelope = {{0, 64}, {1, 64}};
    ins.sustainPoint = 1;
    ins.fadeout = 0x400;
    // Averaging two neighbours delays the loop by half a sample, so one cycle lasts kPeriod + 0.5
    // samples.
    Tune(ins, kRate / (kPeriod + 0.5));
    return ins;
}

// Looped waveform of `cycles` periods; `voices` detuned copies complete cycles-1, cycles, cycles+1
// periods over the loop, so the loop joins seamlessly and still beats gently like an ensemble.
Instrument Looped(const char* name, const std::vector<double>& harmonics, int cycles, bool ensemble) {
    Instrument ins;
    ins.name = name;
    // For the pad, 84 × 100 = 8400 samples. Voices at 99, 100 and 101 cycles sound near 259.9,
    // 262.5 and 265.1 Hz, and each ends its last cycle exactly at the loop end.
    const int n = kPeriod * cycles;
    std::vector<double> v(static_cast<size_t>(n));
    const int spread = ensemble ? 1 : 0;
    for (int d = -spread; d <= spread; ++d) {
        for (size_t k = 1; k <= harmonics.size(); ++k) {
            // The phase offset differs for each harmonic and voice, so the voices do not start in
            // step and peak together.
            const double phase = 0.7 * static_cast<double>(k * (d + 2));
            for (int i = 0; i < n; ++i) {
                const double x = kTwoPi * static_cast<double>(k) * (cycles + d) * i / n + phase;
                v[static_cast<size_t>(i)] += harmonics[k - 1] * std::sin(x);
            }
        }
    }
    ins.pcm = ToPcm(v, 0.9);
    ins.loop = true;
    ins.loopStart = 0;
    ins.loopLength = static_cast<uint32_t>(n);
    Tune(ins, kRate / kPeriod);
    return ins;
}

Instrument Bell() {
    Instrument ins;
    ins.name = "bell";
    const int n = static_cast<int>(kRate * 1.5);
    std::vector<double> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = i / kRate;
        const double env = std::exp(-3.0 * t);
        // Frequency modulation at four times the carrier. The index starts at 2.2 and fades faster
        // than the amplitude, so the bell starts bright and mellows.
        const double mod = 2.2 * std::exp(-5.0 * t) * std::sin(kTwoPi * 262.5 * 4.0 * t);
        v[static_cast<size_t>(i)] = env * std::sin(kTwoPi * 262.5 * t + mod) * std::min(1.0, i / 30.0);
    }
    ins.pcm = ToPcm(v, 0.9);
    Tune(ins, 262.5);
    return ins;
}

Instrument Drum(const char* name, double seconds, double f0, double f1, double toneDecay, double noiseAmount,
                double noiseDecay, double noiseColour) {
    Instrument ins;
    ins.name = name;
    const int n = static_cast<int>(kRate * seconds);
    std::vector<double> v(static_cast<size_t>(n));
    double phase = 0, low = 0, prev = 0;
    uint32_t seed = 99;
    for (int i = 0; i < n; ++i) {
        const double t = i / kRate;
        // Pitch glides from f0 towards f1 at rate 30 per second. Accumulating the phase keeps the
        // wave continuous while the frequency changes.
        const double f = f1 + (f0 - f1) * std::exp(-t * 30.0);
        phase += kTwoPi * f / kRate;
        const double tone = std::sin(phase) * std::exp(-t / toneDecay);
        // noiseColour is a one-pole coefficient: smaller values give darker noise.
        low += noiseColour * (White(seed) - low);
        const double bright = low - prev;  // first difference: lifts the noise towards the highs
        prev = low;
        v[static_cast<size_t>(i)] = tone + noiseAmount * bright * std::exp(-t / noiseDecay);
    }
    for (int i = 0; i < std::min(n, 20); ++i) v[static_cast<size_t>(i)] *= i / 20.0;
    ins.pcm = ToPcm(v, 0.9);
    Tune(ins, 261.6256);  // plays at its own rate on C-4
    return ins;
}

}  // namespace

// Push order must match InstrumentId, because patterns name instruments by their 1-based position
// in this vector.
std::vector<Instrument> MakeInstruments() {
    std::vector<Instrument> all;
    all.push_back(Struck("piano", 20, 0.0));
    all.push_back(Harp());

    Instrument pad = Looped("pad", {1.0, 0.45, 0.3, 0.18, 0.12, 0.08, 0.05, 0.03}, 100, true);
    // Swells from silence to 48 over 24 ticks, settles to 44 and holds at the sustain point until
    // key-off. After key-off the fadeout takes over, and a larger fadeout ends the note sooner.
    pad.envelope = {{0, 0}, {24, 48}, {40, 44}};
    pad.sustainPoint = 2;
    pad.fadeout = 0x180;
    pad.vibratoDepth = 2, pad.vibratoRate = 6, pad.vibratoSweep = 60;
    all.push_back(pad);

    Instrument flute = Looped("flute", {1.0, 0.22, 0.12, 0.05, 0.02}, 8, false);
    flute.envelope = {{0, 0}, {4, 64}, {20, 52}};
    flute.sustainPoint = 2;
    flute.fadeout = 0x600;
    flute.vibratoDepth = 4, flute.vibratoRate = 12, flute.vibratoSweep = 40;
    all.push_back(flute);

    Instrument bass = Looped("bass", {1.0, 0.35, 0.12, 0.04}, 4, false);
    bass.envelope = {{0, 64}, {8, 44}, {40, 30}};
    bass.sustainPoint = 2;
    bass.fadeout = 0x800;
    all.push_back(bass);

    all.push_back(Bell());
    all.push_back(Drum("kick", 0.35, 150, 48, 0.12, 0.15, 0.01, 0.5));
    // f0 and f1 are zero, so the tone part is silent and the shaker is shaped noise only.
    all.push_back(Drum("shaker", 0.09, 0, 0, 0.001, 1.0, 0.025, 0.9));
    all.push_back(Drum("rim", 0.16, 420, 330, 0.03, 0.5, 0.04, 0.6));
    return all;
}

}  // namespace musicgen
