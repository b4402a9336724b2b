// The five tunes of the game. Chords are scale degrees (0 = I, 3 = IV, 4 = V, 5 = vi ...), one per bar.
#include "tunes.h"

#include "instruments.h"

namespace musicgen {

namespace {

// Menu: F major, unhurried piano over strings and harp; loops from its first theme.
TuneSpec Intro() {
    TuneSpec t{.name = "intro", .root = 65, .bpm = 88, .melodyInstrument = kPiano, .arpInstrument = kHarp};
    t.sections = {
        {.chords = {0, 5, 3, 4}, .melodyStyle = 0, .bassStyle = 1, .seed = 1},
        {.chords = {0, 5, 3, 4}, .melodyStyle = 2, .bassStyle = 1, .seed = 11},
        {.chords = {5, 3, 0, 4}, .melodyStyle = 1, .bassStyle = 1, .drumStyle = 1, .seed = 12},
        {.chords = {3, 4, 2, 5}, .melodyStyle = 2, .arpStyle = 2, .bassStyle = 1, .drumStyle = 1, .seed = 13},
        {.chords = {1, 4, 0, 0}, .melodyStyle = 2, .arpStyle = 1, .bassStyle = 1, .seed = 14},
    };
    t.form = {0, 1, 2, 3, 1, 4};
    t.restart = 1;
    return t;
}

// First game music: C major, gentle flute with light percussion, plays once (about a minute and a half).
TuneSpec Game1() {
    TuneSpec t{.name = "bgmusic1", .root = 60, .bpm = 96, .melodyInstrument = kFlute, .arpInstrument = kHarp};
    t.sections = {
        {.chords = {0, 3, 0, 4}, .melodyStyle = 0, .bassStyle = 1, .drumStyle = 1, .seed = 2},
        {.chords = {0, 4, 5, 3}, .melodyStyle = 1, .bassStyle = 1, .drumStyle = 1, .seed = 21},
        {.chords = {0, 4, 5, 3}, .melodyStyle = 1, .bassStyle = 2, .drumStyle = 2, .seed = 22},
        {.chords = {5, 2, 3, 4}, .melodyStyle = 2, .arpStyle = 2, .bassStyle = 1, .drumStyle = 1, .seed = 23},
        {.chords = {3, 0, 1, 4}, .melodyStyle = 3, .bassStyle = 2, .drumStyle = 2, .seed = 24},
        {.chords = {3, 4, 0, 0}, .melodyStyle = 2, .bassStyle = 1, .endWithRelease = true, .seed = 25},
    };
    t.form = {0, 1, 2, 3, 1, 4, 3, 2, 5};
    return t;
}

// Second game music: A minor, piano over a walking bass, plays once.
TuneSpec Game2() {
    TuneSpec t{.name = "bgmusic2",
               .root = 57,
               .minor = true,
               .bpm = 84,
               .melodyInstrument = kPiano,
               .arpInstrument = kHarp};
    t.sections = {
        {.chords = {0, 5, 2, 6}, .melodyStyle = 0, .bassStyle = 1, .seed = 3},
        {.chords = {0, 5, 2, 6}, .melodyStyle = 2, .bassStyle = 1, .drumStyle = 1, .seed = 31},
        {.chords = {3, 0, 5, 4}, .melodyStyle = 1, .arpStyle = 2, .bassStyle = 2, .drumStyle = 1, .seed = 32},
        {.chords = {2, 6, 0, 4}, .melodyStyle = 1, .bassStyle = 2, .drumStyle = 2, .seed = 33},
        {.chords = {3, 4, 0, 0}, .melodyStyle = 2, .bassStyle = 1, .endWithRelease = true, .seed = 34},
    };
    t.form = {0, 1, 2, 1, 3, 2, 1, 4};
    return t;
}

// Hall of fame: D major, stately flute and bells, loops.
TuneSpec HallOfFame() {
    TuneSpec t{
        .name = "hallfame", .root = 62, .bpm = 100, .melodyInstrument = kFlute, .arpInstrument = kBell};
    t.sections = {
        {.chords = {0, 3, 4, 0}, .melodyStyle = 2, .bassStyle = 2, .drumStyle = 1, .seed = 41},
        {.chords = {5, 3, 1, 4}, .melodyStyle = 1, .bassStyle = 2, .drumStyle = 2, .seed = 42},
        {.chords = {3, 0, 3, 4}, .melodyStyle = 3, .arpStyle = 2, .bassStyle = 1, .drumStyle = 1, .seed = 43},
    };
    t.form = {0, 1, 0, 2};
    return t;
}

// Level completed: a bright C major fanfare on bells and piano, then a settling cadence; plays once.
// The game music fades back in from order 1, row 10, so order 1 keeps sounding well past that row.
TuneSpec Complete() {
    TuneSpec t{.name = "complete", .root = 60, .bpm = 125, .melodyInstrument = kBell, .arpInstrument = kHarp};
    Section fanfare{.chords = {0, 3}, .arpStyle = 2, .bassStyle = 2, .drumStyle = 2, .echo = false};
    fanfare.melody = {{0, 7, 2},   {2, 9, 2},   {4, 11, 2}, {6, 14, 6},  {12, 11, 2}, {14, 12, 2},
                      {16, 12, 3}, {19, 10, 3}, {22, 8, 2}, {24, 10, 4}, {28, 9, 4}};
    Section cadence{.chords = {4, 4, 0, 0}, .arpStyle = 1, .bassStyle = 1, .endWithRelease = true};
    cadence.melody = {{0, 8, 4}, {4, 11, 4}, {8, 13, 8}, {16, 11, 4}, {20, 12, 4}, {24, 13, 8}, {32, 14, 24}};
    t.sections = {fanfare, cadence};
    t.form = {0, 1};
    return t;
}

}  // namespace

std::vector<TuneSpec> AllTunes() { return {Intro(), Game1(), Game2(), HallOfFame(), Complete()}; }

}  // namespace musicgen
