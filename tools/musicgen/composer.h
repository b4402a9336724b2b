#pragma once
// Turns a short description of a tune (key, chords per bar, textures) into patterns.
#include <vector>

#include "xm_writer.h"

namespace musicgen {

// A melody note given by hand: row within the section, scale degree above the key's root, length in rows.
struct FixedNote {
    int row, degree, length;
};

struct Section {
    std::vector<int> chords{};  // one chord per bar, as scale degree 0..6 of its root
    int rowsPerBar = 16;
    int melodyStyle = 0;              // 0 none, 1 flowing, 2 lyrical (longer notes), 3 lively
    std::vector<FixedNote> melody{};  // used instead of a generated melody when not empty
    int arpStyle = 1;                 // 0 none, 1 eighths, 2 sixteenths
    int bassStyle = 1;                // 0 none, 1 calm, 2 walking
    int drumStyle = 0;                // 0 none, 1 light, 2 fuller
    bool pad = true;
    bool echo = true;
    bool endWithRelease = false;  // key-off on every voice in the last bar's second half
    unsigned seed = 1;
};

struct TuneSpec {
    const char* name = "";
    int root = 60;  // MIDI note of the key's root around middle C
    bool minor = false;
    int bpm = 100;
    int melodyInstrument = 1;
    int arpInstrument = 2;
    std::vector<Section> sections{};
    std::vector<int> form{};  // section index per order
    int restart = 0;
};

Module Compose(const TuneSpec& spec);

}  // namespace musicgen
