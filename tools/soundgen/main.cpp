// soundgen OUTDIR: writes sfx_102.wav .. sfx_115.wav, the game's sound effects, 22,050 Hz mono 16 bit.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "audio/sound_effects.h"
#include "synth.h"

using namespace soundgen;

namespace {

// Equal-tempered pitch of a MIDI note.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// 0: a button press — a short, soft wooden tap.
Buffer ButtonClick() {
    Buffer b = Silence(110);
    AddTone(b, {.f0 = 1400,
                .f1 = 900,
                .length = 0.11,
                .attack = 0.001,
                .decay = 0.018,
                .gain = 0.6,
                .fmRatio = 1.5,
                .fmDepth = 1.2});
    AddNoise(b, {.length = 0.02, .decay = 0.004, .gain = 0.3, .hp = 2000, .lp = 7000}, 1);
    return b;
}

// 1: a check box — two tiny ticks, the second one higher.
Buffer CheckBox() {
    Buffer b = Silence(116);
    AddTone(b, {.f0 = 1800, .f1 = 1700, .length = 0.05, .attack = 0.001, .decay = 0.01, .gain = 0.5});
    AddTone(b, {.f0 = 2400,
                .f1 = 2300,
                .start = 0.055,
                .length = 0.06,
                .attack = 0.001,
                .decay = 0.012,
                .gain = 0.5});
    return b;
}

// 2: a word flies back to the list — an airy whoosh falling in pitch.
Buffer FlyBack() {
    Buffer b = Silence(174);
    AddNoise(
        b, {.length = 0.174, .attack = 0.04, .decay = 0.08, .gain = 0.6, .hp = 400, .lp = 6000, .lpEnd = 900},
        2);
    AddTone(b, {.f0 = 900, .f1 = 350, .length = 0.174, .attack = 0.03, .decay = 0.07, .gain = 0.15});
    return b;
}

// 3: a bonus try refused — a gentle "no": three falling soft tones.
Buffer BonusRefused() {
    Buffer b = Silence(1788);
    const int notes[] = {67, 63, 58};
    for (int i = 0; i < 3; ++i) {
        const double start = 0.22 * i;
        const double len = i == 2 ? 1.788 - start : 0.4;
        const double f = Note(notes[i]);
        AddTone(b, {.f0 = f,
                    .f1 = i == 2 ? f * 0.94 : f,
                    .start = start,
                    .length = len,
                    .attack = 0.01,
                    .decay = i == 2 ? 0.45 : 0.15,
                    .gain = 0.45,
                    .fmRatio = 1.0,
                    .fmDepth = 0.8});
        AddTone(b, {.f0 = f / 2,
                    .f1 = f / 2,
                    .start = start,
                    .length = len,
                    .attack = 0.01,
                    .decay = i == 2 ? 0.4 : 0.12,
                    .gain = 0.25});
    }
    return b;
}

// 4: a bonus word found — a rising major arpeggio of bells with a sparkling tail.
Buffer BonusFound() {
    Buffer b = Silence(2310);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        const double start = 0.09 * i;
        AddTone(b, {.f0 = Note(notes[i]),
                    .f1 = Note(notes[i]),
                    .start = start,
                    .length = 2.31 - start,
                    .attack = 0.002,
                    .decay = 0.45,
                    .gain = 0.3,
                    .fmRatio = 3.5,
                    .fmDepth = 1.5});
    }
    for (int i = 0; i < 8; ++i) {
        const double f = Note(96 + (i * 5) % 12);
        AddTone(b, {.f0 = f,
                    .f1 = f,
                    .start = 0.5 + 0.13 * i,
                    .length = 0.5,
                    .attack = 0.002,
                    .decay = 0.08,
                    .gain = 0.12 - 0.01 * i});
    }
    return b;
}

// 5: bonus words marked — a soft shimmering chime descending over a fifth.
Buffer BonusMarked() {
    Buffer b = Silence(1910);
    const int notes[] = {91, 88, 84, 81, 79, 76};
    for (int i = 0; i < 6; ++i) {
        const double start = 0.11 * i;
        AddTone(b, {.f0 = Note(notes[i]),
                    .f1 = Note(notes[i]),
                    .start = start,
                    .length = 1.91 - start,
                    .attack = 0.004,
                    .decay = 0.35,
                    .gain = 0.25,
                    .fmRatio = 2.0,
                    .fmDepth = 0.6});
    }
    AddTone(b, {.f0 = Note(64), .f1 = Note(64), .length = 1.91, .attack = 0.2, .decay = 0.6, .gain = 0.2});
    return b;
}

// 6: a word picked up — a quick rising pluck.
Buffer PickUp() {
    Buffer b = Silence(110);
    AddTone(b, {.f0 = 500,
                .f1 = 1100,
                .length = 0.11,
                .attack = 0.002,
                .decay = 0.035,
                .gain = 0.6,
                .fmRatio = 1.0,
                .fmDepth = 0.5});
    return b;
}

// 7: a generator step — a very light tick so that a long build does not tire the ear.
Buffer GeneratorStep() {
    Buffer b = Silence(110);
    AddTone(b, {.f0 = 2600, .f1 = 2500, .length = 0.11, .attack = 0.001, .decay = 0.008, .gain = 0.5});
    AddNoise(b, {.length = 0.01, .decay = 0.003, .gain = 0.15, .hp = 3000, .lp = 8000}, 7);
    return b;
}

// 8: cannot drop there — two low muted bonks.
Buffer CannotDrop() {
    Buffer b = Silence(453);
    for (int i = 0; i < 2; ++i) {
        AddTone(b, {.f0 = 220,
                    .f1 = 180,
                    .start = 0.16 * i,
                    .length = 0.29,
                    .attack = 0.003,
                    .decay = 0.07,
                    .gain = 0.6,
                    .fmRatio = 1.41,
                    .fmDepth = 2.0});
    }
    return b;
}

// 9: a word turned — a short swish up and down.
Buffer Turn() {
    Buffer b = Silence(139);
    AddNoise(
        b,
        {.length = 0.139, .attack = 0.05, .decay = 0.04, .gain = 0.5, .hp = 800, .lp = 2500, .lpEnd = 7000},
        9);
    AddTone(b, {.f0 = 700, .f1 = 1000, .length = 0.139, .attack = 0.01, .decay = 0.04, .gain = 0.2});
    return b;
}

// 10..13: a word put down — wooden clacks of four pitches, so a run of drops does not repeat.
Buffer PutDown(double ms, double pitch, uint32_t seed) {
    Buffer b = Silence(ms);
    const double len = ms / 1000.0;
    AddTone(b, {.f0 = pitch * 1.2,
                .f1 = pitch,
                .length = len,
                .attack = 0.001,
                .decay = 0.03,
                .gain = 0.6,
                .fmRatio = 2.3,
                .fmDepth = 1.4});
    AddTone(b,
            {.f0 = pitch / 2, .f1 = pitch / 2.2, .length = len, .attack = 0.001, .decay = 0.05, .gain = 0.3});
    AddNoise(b, {.length = 0.03, .decay = 0.006, .gain = 0.25, .hp = 600, .lp = 5000}, seed);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const std::function<Buffer()> effects[kSoundEffectCount] = {
        ButtonClick,
        CheckBox,
        FlyBack,
        BonusRefused,
        BonusFound,
        BonusMarked,
        PickUp,
        GeneratorStep,
        CannotDrop,
        Turn,
        [] { return PutDown(174, 520, 10); },
        [] { return PutDown(174, 600, 11); },
        [] { return PutDown(215, 440, 12); },
        [] { return PutDown(186, 690, 13); },
    };
    for (int i = 0; i < kSoundEffectCount; ++i) {
        Buffer b = effects[i]();
        Finish(b, 0.6);
        const auto path = dir / ("sfx_" + std::to_string(kSoundFirstResource + i) + ".wav");
        if (!WriteWav(path.string(), b)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
