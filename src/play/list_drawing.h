#pragma once
// The word list panel beside the board and the level headline above the counters.
#include "engine/game_math.h"
#include "play/play_state.h"

constexpr int kListX = 480;
constexpr int kListY = 165;
constexpr int kListWidth = 204;
constexpr int kListHeight = 259;
constexpr int kListRowHeight = 22;

// Draws the visible rows of the list from ListScroll.Bar.Value and records each shown word's rectangle;
// pulls Value up while rows at the bottom would stay empty.
void Draw_List();
// The level headline and number, or the single-game headline.
void Draw_Level();

// The word is drawn as a row of the list (small tiles), not in its board or carried form.
bool DrawnAsListRow(const WordView& view);

class cSprite;
// Places a font sprite over the glyph of code, centred on the pen, stores its background and draws it;
// returns the pen advanced by the glyph's width. Shared by the level, time and score counters.
int DrawCounterGlyph(cSprite& sprite, int pen, int y, unsigned char code, int font);
// Copies a counter sprite to the window unless DrawBufferOnly.
void ShowCounterSprite(cSprite& sprite);
