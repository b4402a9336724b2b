#pragma once
// The few instruments the tunes use, synthesised as samples.
#include "xm_writer.h"

namespace musicgen {

// Instrument numbers (1-based, as patterns use them).
enum InstrumentId : uint8_t {
    kPiano = 1,  // struck, decaying
    kHarp,       // plucked string for broken chords
    kPad,        // soft string ensemble, looped
    kFlute,      // breathy sustained lead with vibrato
    kBass,       // round bass
    kBell,       // glassy bell for sparkles
    kKick,
    kShaker,
    kRim,
    kInstrumentCount = kRim
};

std::vector<Instrument> MakeInstruments();

}  // namespace musicgen
