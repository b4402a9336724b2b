#pragma once
// In-memory tracker module and its writer in the extended module (XM) format.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace musicgen {

constexpr uint8_t kNoteOff = 97;

struct Cell {
    uint8_t note = 0;        // 1..96 (C-0..B-7), kNoteOff, or 0 for none
    uint8_t instrument = 0;  // 1-based, 0 for none
    uint8_t volume = 0;      // volume column: 0x10 + 0..64 sets the volume, 0 for none
    uint8_t effect = 0;
    uint8_t param = 0;
    bool Empty() const { return !note && !instrument && !volume && !effect && !param; }
};

struct Pattern {
    int rows = 64;
    int channels = 0;
    std::vector<Cell> cells;  // rows * channels
    Pattern(int rowCount, int channelCount)
        : rows(rowCount), channels(channelCount), cells(static_cast<size_t>(rowCount * channelCount)) {}
    Cell& At(int row, int channel) { return cells[static_cast<size_t>(row * channels + channel)]; }
};

struct EnvelopePoint {
    uint16_t tick;
    uint16_t value;  // 0..64
};

struct Instrument {
    std::string name;
    std::vector<int16_t> pcm;  // one sample per instrument
    bool loop = false;
    uint32_t loopStart = 0, loopLength = 0;  // in sample frames
    uint8_t volume = 64;
    int8_t finetune = 0;
    int8_t relativeNote = 0;
    uint8_t panning = 128;
    std::vector<EnvelopePoint> envelope;  // empty: no volume envelope
    int sustainPoint = -1;
    uint16_t fadeout = 0;
    uint8_t vibratoDepth = 0, vibratoRate = 0, vibratoSweep = 0;
};

struct Module {
    std::string name;
    int channels = 8;
    int speed = 6;  // ticks per row
    int bpm = 125;
    int restart = 0;
    std::vector<uint8_t> orders;
    std::vector<Pattern> patterns;
    std::vector<Instrument> instruments;
};

std::vector<uint8_t> WriteXm(const Module& m);

}  // namespace musicgen
