#pragma once
// Everything the play screen keeps between events, in one object that a new game session resets: the
// carried word's pick-up, the clicks counted for the hall of fame, the list's scroll, the bonus glow, the
// draw flags, the generator show's switches and the meaning bubble's word. The names the game's code reads
// are references into it.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/flags.h"
#include "engine/meanings_reader.h"
#include "engine/slider_entry.h"
#include "engine/word_move_rules.h"
#include "render/buttons.h"

struct WordMoveState {
    Flag DropArmed = kFalse;  // the next left release drops the carried word
    WordCarry Carry;          // where the carried word was picked
    int32_t PickX = 0;        // the carried word's corner when it was picked, where a list word flies back
    int32_t PickY = 0;
    int SaidColumn = -1;  // the carried word's cell last spoken, -1 when none or off the grid
    int SaidRow = -1;
};

// How the screen shows a word: its picture's corner and size, where the pointer holds it, and whether it
// is on screen and highlighted. Kept beside the model's words, index for index, across levels.
struct WordView {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t GrabX = 0;
    int32_t GrabY = 0;
    Flag Shown = kFalse;
    Flag Hovered = kFalse;
};

// The list bar: the shared bar record (it moves along y) with its track at (693, 174), 16 x 241.
inline SliderEntry ListScrollbarAtTop() {
    SliderEntry bar;
    bar.X = 693;
    bar.Y = 174;
    bar.TrackLength = 16;
    bar.Height = 241;
    bar.Steps = 1;
    bar.Max = 0;
    bar.Min = 12;
    bar.LargeChangePixels = 1;
    bar.LargeChange = 1;
    return bar;
}

inline ButtonEntry ListArrow(int y) {
    ButtonEntry arrow{693, y, 16, 16};
    return arrow;
}

struct ListScrollState {
    SliderEntry Bar = ListScrollbarAtTop();
    // 0 up, 1 down.
    std::array<ButtonEntry, 2> Arrows{ListArrow(158), ListArrow(415)};
};

struct BonusAnimationState {
    int32_t Direction = 1;  // +1 while the glow frames count up, -1 on the way down
};

struct LevelSetupOptions {
    bool HintsOption = true;  // the player's "hints" setting; the shell copies it in from the settings
};

// Tests switch the show off: no pacing, no drawing, no sound.
struct GeneratorSettings {
    bool Pacing = true;   // pace each word step against the clock
    bool Drawing = true;  // draw the shape and play the placing sound
};

// The meanings file, opened on the first bubble, and the word the bubble explains.
struct MeaningHoverState {
    std::unique_ptr<MeaningsReader> Meanings;
    int Word = 0;
};

// Where the level in play began (or was continued), for the player's history.
struct LevelTally {
    double StartMs = 0.0;
    int32_t StartClicks = 0;
};

struct PlayScreenState {
    std::array<WordView, kMaxWords + 1> WordViews;
    WordMoveState WordMoves;
    int32_t PlayClicks = 0;  // clicks on the play screen since the game started
    LevelTally Tally;
    ListScrollState ListScroll;
    BonusAnimationState BonusAnimation;
    LevelSetupOptions LevelSetup;
    GeneratorSettings Generator;
    bool DrawBufferOnly = false;  // counters and list drawn into BackBuffer only (a screen built off-screen)
    bool ShowMeanings = true;     // the player's "Show Meanings" setting; the shell copies it in
    bool ShowClock = true;        // the player's "Show Clock" setting, copied in likewise
    MeaningHoverState MeaningHover;

    void Reset() { *this = PlayScreenState{}; }
};
PlayScreenState& PlayScreen();

inline std::array<WordView, kMaxWords + 1>& WordViews = PlayScreen().WordViews;
inline WordView& View(int index) { return WordViews[static_cast<std::size_t>(index)]; }
inline WordMoveState& WordMoves = PlayScreen().WordMoves;
inline int32_t& PlayClicks = PlayScreen().PlayClicks;
inline LevelTally& Tally = PlayScreen().Tally;
inline ListScrollState& ListScroll = PlayScreen().ListScroll;
inline BonusAnimationState& BonusAnimation = PlayScreen().BonusAnimation;
inline LevelSetupOptions& LevelSetup = PlayScreen().LevelSetup;
inline GeneratorSettings& Generator = PlayScreen().Generator;
inline bool& DrawBufferOnly = PlayScreen().DrawBufferOnly;
inline MeaningHoverState& MeaningHover = PlayScreen().MeaningHover;
