// The picture builders. Each writes its files under the content folder in the layout the game reads.
#pragma once

#include <string>
#include <vector>

#include "image.h"
#include "text.h"

namespace imagegen {

struct Env {
    std::string out;    // content folder (images/ goes below it)
    std::string fonts;  // folder of the DejaVu fonts
    std::string Font(const std::string& file) const { return fonts + "/" + file; }
    std::string Path(const std::string& rel) const { return out + "/images/" + rel; }
};

// Throws when a file cannot be written.
void Save(const std::string& path, const Image& img, Rgb key = kMagenta);

// Where the fonts put their baselines, so that pictures drawn beside the counters line up with them.
struct FontInfo {
    int largeBaseline = 0;  // font 2, from the cell top
    int uiBaseline = 0;     // font 0
    int uiCellHeight = 0;
};
FontInfo BuildFonts(const Env& env);
void BuildGameSheets(const Env& env,
                     const FontInfo& fonts);  // tiles, list letters, arrows, list knob, game headlines
void BuildButtons(const Env& env);            // every button sheet
void BuildWindowArt(const Env& env,
                    const FontInfo& fonts);  // misc.bmp, wnd_bg, titles, ornaments, slider knob
void BuildBackdrops(const Env& env);         // splash, menu, play screen, hall of fame, final panel, icons
void BuildHelpPages(const Env& env);         // howplay1..5
// The icon as PNG with opacity, one desktop/icons/<size>.png per size, for the desktop's menus.
void BuildDesktopIcons(const Env& env, const std::vector<int>& sizes);

// Shared pieces, so that the help pages show the real tiles.
Image LetterTiles();                                     // the 37 x 2 board tile sheet
Image SmallLetterTiles();                                // the 29 x 2 list tile sheet
void DrawTile(Image& img, int x, int y, int cell);       // one board tile, 23 x 23
void DrawSmallTile(Image& img, int x, int y, int cell);  // one list tile, 17 x 17
// Which edge of a w x h box (x, y) is nearest to: 0 top, 1 left, 2 right, 3 bottom; d receives the distance.
int NearestSide(int x, int y, int w, int h, int& d);
// The window interior at pixel (x, y) of a window, so pictures placed in a window blend into it.
Rgb WindowInterior(int x, int y);
Rgb ParchmentAt(int x, int y);
// A framed panel: gold moulding outside the rectangle, drop shadow; the inside is left to the caller.
void PanelFrame(Image& img, int x, int y, int w, int h, int border = 6);
// Big letter tiles in a row, each size x size, centred on cx.
void BigTiles(Image& img, const Env& env, const std::string& word, double cx, int y, int size, int gap);

// Dark ink with a light halo: the text look of the game's UI font, at any size.
TextStyle InkStyle();
// Gold with a dark outline: the counters' look.
TextStyle GoldStyle();

}  // namespace imagegen
