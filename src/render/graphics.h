#pragma once
// The program-wide pictures and sheets, created once at start-up and kept until the program ends.
#include <functional>
#include <string>

#include "render/bitmap.h"
#include "render/sprite_bitmaps.h"

// The off-screen image of the whole window; every picture is composed here first.
inline cBitmap BackBuffer;
inline cBitmap MiscBitmap;
// Board letters (23 x 23 cells) and word-list letters (17 x 17 cells).
inline cSpriteBitmaps TileSheet;
inline cSpriteBitmaps SmallTileSheet;

// The one way to paint the window: draw runs on its persistent image (what repaints use) and then on the
// screen, so both always agree. Nothing happens before the window exists.
void PaintWindow(const std::function<void(platform::Canvas&)>& draw);
// A sheet from images/ beside the program; a missing file leaves it empty.
void LoadSheet(cSpriteBitmaps& sheet, const char* file, int columns, int rows, platform::Pixel key);
// Copies a rectangle of BackBuffer to the window.
void CopyToWindow(int x, int y, int width, int height);

// ---- The play screen's pictures and sprites (created by LoadGameGraphics).
#include <array>

#include "render/sprite.h"

// The empty board area (358 x 358 at 83, 81) and word-list panel (204 x 259 at 480, 165) of the play
// screen's backdrop, saved when the play screen is built.
inline cBitmap BoardBackground;
inline cBitmap ListBackground;
// The carried word's picture, also used to redraw a word plain or highlighted.
inline cBitmap DragBitmap;
inline cEasySprite DragSprite;
inline cEasySprite HoverSprite;
// Level and single-game headlines (one above the other).
inline cSpriteBitmaps GameHeaderSheet;
inline std::array<cSprite, 2> HeadlineSprites;
// Counters: five time and six score digits on font 1 (a long timed game passes 99,999); level digits on
// font 2, the fourth is the infinity sign.
inline std::array<cSprite, 5> TimeSprites;
inline std::array<cSprite, 6> ScoreSprites;
inline std::array<cSprite, 4> LevelDigitSprites;
// The word-list scrollbar's knob and arrows.
inline cSpriteBitmaps ListBulletSheet;
inline cSprite ListKnob;
inline cSpriteBitmaps ArrowButtonSheet;

// Loads the sheets above from images/ and makes the sprites; a missing picture leaves its object empty.
void LoadGameGraphics();
// The three bitmap fonts and their width tables.
// The four font sheets and their widths; returns the path of a sheet that could not be read, else "".
std::string LoadGameFonts();
// Copies a sprite's last and previous places from BackBuffer to the window (persistent image and screen).
void PresentSprite(SpriteMotion& sprite);
