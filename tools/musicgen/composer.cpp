/*
 * Turns a TuneSpec into a tracker Module: each Section becomes one pattern, and the spec's form
 * lists the order in which those patterns play. MakePattern writes harmony first (pads, bass,
 * arpeggio, drums), then the melody, taken from the section's fixed notes or generated from its
 * seed, and finally each channel's panning on row 0. Key turns scale degrees into MIDI pitches,
 * XmNote turns those into the module's note numbers, and Vol scales volumes. The same seed always
 * gives the same melody.
 */
#include "composer.h"

#include <algorithm>
#include <cstdlib>

#include "instruments.h"

namespace musicgen {

namespace {

// One channel per voice; kChannels sizes kPans and the width of every pattern.
enum Channel { kMelody, kEcho, kPad1, kPad2, kPad3, kBassCh, kArp, kKickCh, kRimCh, kShakerCh, kChannels };
constexpr uint8_t kPans[kChannels] = {0x68, 0xa0, 0x50, 0x80, 0xb0, 0x80, 0xb8, 0x80, 0x70, 0x98};

// Semitone offsets of the seven scale degrees above the root.
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

class Random {
  public:
    explicit Random(unsigned seed) : state_(seed * 747796405u + 2891336453u) {}
    int Below(int n) {
        // A linear congruential step; the result is the bits from 16 upward, modulo n, so n must
        // be positive.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 16) % static_cast<unsigned>(n));
    }

  private:
    unsigned state_;
};

struct Key {
    int root;
    const int* scale;
    // MIDI pitch of a scale degree, which may be negative or beyond an octave.
    int Pitch(int degree) const {
        // Example in C major with root 60: degree -1 gives octave -1 and index 6, so 60 - 12 + 11
        // = 59; degree 9 gives octave 1 and index 2, so 60 + 12 + 4 = 76.
        const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        return root + 12 * octave + scale[degree - 7 * octave];
    }
};

// MIDI 60 becomes note 49; pitches out of range stick at 1 or 96.
uint8_t XmNote(int midi) { return static_cast<uint8_t>(std::clamp(midi - 11, 1, 96)); }
// Levels below are written for a quieter mix; the scale brings the whole tune to a comfortable loudness.
uint8_t Vol(int v) { return static_cast<uint8_t>(0x10 + std::clamp(v * 3 / 2, 0, 64)); }

void Put(Pattern& p, int row, int ch, int midi, int instrument, int volume) {
    // Writes outside the pattern are dropped, so callers may aim past the last row, such as an
    // echo three rows after the final note.
    if (row < 0 || row >= p.rows) return;
    Cell& c = p.At(row, ch);
    c.note = XmNote(midi);
    c.instrument = static_cast<uint8_t>(instrument);
    c.volume = Vol(volume);
}

void Release(Pattern& p, int row, int ch) {
    // A note-off goes only into a cell without a note, so it never replaces one.
    if (row < 0 || row >= p.rows || p.At(row, ch).note) return;
    p.At(row, ch).note = kNoteOff;
}

bool IsChordTone(int degree, int chord) {
    // The degree relative to the chord root is kept in 0..6 even when negative: degree 1 against
    // chord 4 gives (-3 + 7) % 7 = 4, a chord tone.
    const int rel = ((degree - chord) % 7 + 7) % 7;
    return rel == 0 || rel == 2 || rel == 4;
}

// Rhythms of one bar of 16 rows: onsets and lengths.
struct Rhythm {
    // Pairs of onset and length in sixteenths of a bar, which MakeMelody scales to rowsPerBar.
    std::vector<std::pair<int, int>> notes;
};
const std::vector<Rhythm>& Rhythms(int style) {
    static const std::vector<Rhythm> flowing = {
        {{{0, 4}, {4, 2}, {6, 2}, {8, 6}, {14, 2}}},
        {{{0, 2}, {2, 2}, {4, 4}, {8, 4}, {12, 4}}},
        {{{0, 6}, {6, 2}, {8, 2}, {10, 2}, {12, 4}}},
    };
    static const std::vector<Rhythm> lyrical = {
        {{{0, 8}, {8, 4}, {12, 4}}},
        {{{0, 6}, {6, 2}, {8, 8}}},
        {{{0, 4}, {4, 4}, {8, 8}}},
    };
    static const std::vector<Rhythm> lively = {
        {{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 2}, {14, 2}}},
        {{{0, 3}, {3, 3}, {6, 2}, {8, 2}, {10, 2}, {12, 4}}},
        {{{0, 2}, {2, 4}, {6, 2}, {8, 6}, {14, 2}}},
    };
    // Style 2 is lyrical, 3 lively, and any other value flowing.
    return style == 2 ? lyrical : style == 3 ? lively : flowing;
}

// A four-bar phrase: the first and third bars share a rhythm, chord tones fall on the beats, steps
// connect them, and the phrase settles on the root of its last chord.
std::vector<FixedNote> MakeMelody(const Section& s) {
    Random rnd(s.seed);
    const auto& rhythms = Rhythms(s.melodyStyle);
    const int motif = rnd.Below(static_cast<int>(rhythms.size()));
    std::vector<FixedNote> out;
    int degree = 7 + rnd.Below(3);
    int direction = rnd.Below(2) ? 1 : -1;
    const int bars = static_cast<int>(s.chords.size());
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = s.chords[bar];
        const bool last = bar == bars - 1;
        // Odd bars rotate to another rhythm: with motif 0, bar 1 takes (0 + 1 + 0) % 3 = 1 and bar
        // 3 takes (0 + 1 + 1) % 3 = 2.
        const int pick = (bar % 2 == 0) ? motif : (motif + 1 + bar / 2) % static_cast<int>(rhythms.size());
        const auto& notes = last ? Rhythms(2)[0].notes : rhythms[pick].notes;
        for (size_t i = 0; i < notes.size(); ++i) {
            const auto [onset, length] = notes[i];
            const int row = bar * s.rowsPerBar + onset * s.rowsPerBar / 16;
            if (last && i == notes.size() - 1) {
                // Resolve on the chord root nearest to where the line is.
                int best = chord + 7;
                // With chord 0 and degree 12, the candidates 0, 7 and 14 lie 12, 5 and 2 away, so
                // 14 wins; on a tie chord + 7 is kept over chord.
                for (int d = chord; d <= chord + 14; d += 7)
                    if (std::abs(d - degree) < std::abs(best - degree)) best = d;
                degree = best;
            } else if (onset % 8 == 0) {
                int next = degree + direction;
                while (!IsChordTone(next, chord)) next += direction;
                degree = next;
            } else {
                degree += rnd.Below(4) == 0 ? -direction : direction;
            }
            // Direction turns back above 12 or below 5, then flips at random one time in five; the
            // clamp holds the degree in 3..14.
            if (degree > 12) direction = -1;
            if (degree < 5) direction = 1;
            if (rnd.Below(5) == 0) direction = -direction;
            degree = std::clamp(degree, 3, 14);
            out.push_back({row, degree, length * s.rowsPerBar / 16});
        }
    }
    return out;
}

void WriteMelody(Pattern& p, const Key& key, const std::vector<FixedNote>& notes, int instrument, bool echo) {
    for (size_t i = 0; i < notes.size(); ++i) {
        const FixedNote& n = notes[i];
        const bool strong = n.row % 8 == 0;
        Put(p, n.row, kMelody, key.Pitch(n.degree), instrument, strong ? 46 : 38);
        const int end = n.row + n.length;
        // A note-off follows a note only when the next note starts after it ends, or, for the last
        // note, when it ends inside the pattern.
        const bool gap = i + 1 == notes.size() ? end < p.rows : notes[i + 1].row > end;
        if (gap) Release(p, end, kMelody);
        // A soft echo three rows later, an octave below, answers each note.
        if (echo) Put(p, n.row + 3, kEcho, key.Pitch(n.degree) - 12, kHarp, 20);
    }
}

void WriteHarmony(Pattern& p, const Key& key, const Section& s, int arpInstrument) {
    const int bars = static_cast<int>(s.chords.size());
    const int r = s.rowsPerBar;
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = s.chords[bar];
        const int row = bar * r;
        if (s.pad) {
            // Each chord tone placed in the octave around the root: smooth movement between chords.
            const int tones[3] = {chord, chord + 2, chord + 4};
            for (int v = 0; v < 3; ++v) {
                // C major, chord 4: pitches 67, 71 and 74 become 67, 59 and 62, all within root -
                // 5..root + 7.
                int pitch = key.Pitch(tones[v]);
                while (pitch > key.root + 7) pitch -= 12;
                while (pitch < key.root - 5) pitch += 12;
                Put(p, row, kPad1 + v, pitch, kPad, 26);
            }
        }
        // Bass between C2 and D3 whatever the key: low enough to carry, high enough for small speakers.
        int bassRoot = key.Pitch(chord) - 24;
        while (bassRoot < 36) bassRoot += 12;
        while (bassRoot > 50) bassRoot -= 12;
        // Style 1 plays the root, then the fifth five-eighths into the bar; style 2 walks root,
        // fifth, octave, fifth on quarters; any other value leaves the bass silent.
        if (s.bassStyle == 1) {
            Put(p, row, kBassCh, bassRoot, kBass, 48);
            Put(p, row + r * 5 / 8, kBassCh, bassRoot + 7, kBass, 36);
        } else if (s.bassStyle == 2) {
            const int walk[4] = {0, 7, 12, 7};
            for (int q = 0; q < 4; ++q)
                Put(p, row + q * r / 4, kBassCh, bassRoot + walk[q], kBass, q ? 36 : 48);
        }
        if (s.arpStyle) {
            const int step = s.arpStyle == 2 ? 1 : 2;
            const int shape[8] = {0, 2, 4, 7, 9, 7, 4, 2};
            // With rowsPerBar 16, step 2 places eight notes on rows 0, 2, ..., 14; shape values
            // are degree offsets above the chord root.
            for (int k = 0; k * step < r; ++k) {
                const int volume = k % 4 == 0 ? 24 : 16;
                Put(p, row + k * step * r / 16, kArp, key.Pitch(chord + shape[k % 8]), arpInstrument, volume);
            }
        }
        if (s.drumStyle) {
            for (int k = 0; k < 16; ++k) {
                const int at = row + k * r / 16;
                if (k == 0 || k == 8 || (s.drumStyle == 2 && k == 10)) Put(p, at, kKickCh, 60, kKick, 44);
                if (k == 4 || k == 12) Put(p, at, kRimCh, 60, kRim, s.drumStyle == 2 ? 28 : 20);
                if (k % 2 == 0 || s.drumStyle == 2) Put(p, at, kShakerCh, 60, kShaker, k % 4 == 2 ? 26 : 14);
            }
        }
    }
    if (s.endWithRelease) {
        // Every channel but the melody is cleared from halfway through the last bar, and pads and
        // bass get a note-off on the final row.
        const int row = (bars - 1) * r + r / 2;
        for (int ch = 0; ch < kChannels; ++ch) {
            if (ch == kMelody) continue;
            for (int k = row; k < p.rows; ++k) p.At(k, ch) = Cell{};
            if (ch == kPad1 || ch == kPad2 || ch == kPad3 || ch == kBassCh) Release(p, p.rows - 1, ch);
        }
    }
}

Pattern MakePattern(const TuneSpec& spec, const Key& key, const Section& s) {
    // One bar of rowsPerBar rows per chord.
    Pattern p(static_cast<int>(s.chords.size()) * s.rowsPerBar, kChannels);
    WriteHarmony(p, key, s, spec.arpInstrument);
    // Fixed notes take precedence; with none and melodyStyle 0, the melody channel stays empty.
    if (!s.melody.empty())
        WriteMelody(p, key, s.melody, spec.melodyInstrument, s.echo);
    else if (s.melodyStyle)
        WriteMelody(p, key, MakeMelody(s), spec.melodyInstrument, s.echo);
    for (int ch = 0; ch < kChannels; ++ch) {
        // The panning sits in row 0's effect column, beside any note already written there.
        Cell& c = p.At(0, ch);
        c.effect = 0x08;  // set panning
        c.param = kPans[ch];
    }
    return p;
}

}  // namespace

Module Compose(const TuneSpec& spec) {
    Module m;
    m.name = spec.name;
    m.channels = kChannels;
    m.speed = 6;
    m.bpm = spec.bpm;
    m.restart = spec.restart;
    const Key key{spec.root, spec.minor ? kMinor : kMajor};
    for (const Section& s : spec.sections) m.patterns.push_back(MakePattern(spec, key, s));
    // Each order entry indexes spec.sections and is narrowed to a byte.
    for (int index : spec.form) m.orders.push_back(static_cast<uint8_t>(index));
    m.instruments = MakeInstruments();
    return m;
}

}  // namespace musicgen
