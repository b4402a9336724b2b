// Checks the generated pictures and fonts against the layouts the game reads them with.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/bmp_reader.h"
#include "shell/windows/help_windows.h"

namespace content_test {
namespace {

std::string ImagePath(const std::string& rel) { return std::string(KORVANE_CONTENT_DIR) + "/images/" + rel; }

Bmp Load(const std::string& rel) {
    Bmp b = ReadBmp(ImagePath(rel));
    EXPECT_TRUE(b.ok) << b.error;
    return b;
}

struct Rect {
    int x, y, w, h;
};

template <typename Pred>
int CountIn(const Bmp& b, Rect r, Pred pred) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += pred(b.At(x, y)) ? 1 : 0;
    return n;
}

Rect CellRect(const Bmp& b, int cols, int rows, int cell) {
    const int cw = b.w / cols, ch = b.h / rows;
    return {((cell - 1) % cols) * cw, ((cell - 1) / cols) * ch, cw, ch};
}

// Ink bounding box of a cell: pixels that are not the key.
Rect InkBox(const Bmp& b, Rect cell, Pixel key) {
    int x0 = cell.w, y0 = cell.h, x1 = -1, y1 = -1;
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x)
            if (!(b.At(cell.x + x, cell.y + y) == key)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? Rect{0, 0, 0, 0} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The outermost ring of pixels of a cell is key everywhere: nothing drawn in it touches its neighbours.
bool BorderIsKey(const Bmp& b, Rect c, Pixel key) {
    for (int x = c.x; x < c.x + c.w; ++x)
        if (!(b.At(x, c.y) == key) || !(b.At(x, c.y + c.h - 1) == key)) return false;
    for (int y = c.y; y < c.y + c.h; ++y)
        if (!(b.At(c.x, y) == key) || !(b.At(c.x + c.w - 1, y) == key)) return false;
    return true;
}

std::vector<int> ReadWidths(const std::string& rel) {
    std::ifstream f(ImagePath(rel));
    std::stringstream ss;
    ss << f.rdbuf();
    std::string text = ss.str();
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    std::vector<int> v;
    for (int n; in >> n;) v.push_back(n);
    return v;
}

struct SheetSpec {
    const char* file;
    int w, h;  // 0 where the size is free
    int cols, rows;
};

TEST(Pictures, EveryFileHasItsSizeAndGrid) {
    const SheetSpec specs[] = {
        {"game/chrboxes.bmp", 37 * 23, 2 * 23, 37, 2},
        {"game/chrboxss.bmp", 29 * 17, 2 * 17, 29, 2},
        {"game/headers.bmp", 0, 0, 1, 4},
        {"game/buttons.bmp", 3 * 143, 4 * 32, 3, 4},
        {"game/buttons1.bmp", 4 * 16, 2 * 16, 4, 2},
        {"game/scrbull.bmp", 32, 0, 2, 1},
        {"menu/buttons.bmp", 3 * 173, 7 * 43, 3, 7},
        {"menu/buttons1.bmp", 3 * 238, 4 * 55, 3, 4},
        {"hallfame/buttons.bmp", 3 * 123, 4 * 32, 3, 4},
        {"misc/misc.bmp", 0, 0, 1, 1},
        {"misc/wnd_bg.bmp", 256, 256, 1, 1},
        {"misc/headers.bmp", 0, 0, 1, 15},
        {"misc/headdeco.bmp", 0, 0, 2, 1},
        {"misc/buttons.bmp", 3 * 123, 15 * 32, 3, 15},
        {"misc/buttons2.bmp", 3 * 143, 4 * 32, 3, 4},
        {"misc/scrbull.bmp", 0, 22, 2, 1},
        {"forms/intro.bmp", 800, 600, 1, 1},
        {"forms/menu.bmp", 800, 600, 1, 1},
        {"forms/game.bmp", 800, 600, 1, 1},
        {"forms/hallfame.bmp", 800, 600, 1, 1},
        {"forms/final.bmp", 555, 239, 1, 1},
        {"icon.bmp", 64, 64, 1, 1},
        {"icon256.bmp", 256, 256, 1, 1},
        {"fonts/font14.bmp", 0, 0, 16, 16},
        {"fonts/font12.bmp", 0, 0, 11, 1},
        {"fonts/font22.bmp", 0, 0, 11, 1},
        {"fonts/font11.bmp", 0, 0, 16, 16},
    };
    for (const SheetSpec& s : specs) {
        SCOPED_TRACE(s.file);
        const Bmp b = Load(s.file);
        if (!b.ok) continue;
        if (s.w) {
            EXPECT_EQ(b.w, s.w);
        }
        if (s.h) {
            EXPECT_EQ(b.h, s.h);
        }
        EXPECT_EQ(b.w % s.cols, 0);
        EXPECT_EQ(b.h % s.rows, 0);
    }
    for (int page = 1; page <= kHowToPlayPages; ++page) {
        const Bmp b = Load("misc/howplay" + std::to_string(page) + ".bmp");
        EXPECT_TRUE(b.w > 0 && b.w <= 509 && b.h > 0 && b.h <= 310) << "help page " << page;
    }
    // The slider knob travels 236 pixels of a 280-pixel track: it is 22 wide; the list knob is 16 wide.
    EXPECT_EQ(Load("misc/scrbull.bmp").w, 44);
    EXPECT_EQ(Load("misc/misc.bmp").w >= 354 && Load("misc/misc.bmp").h >= 266, true);
}

// Tiles sit edge to edge on the board and in the list: no transparent pixel in any tile.
TEST(Pictures, TilesAreOpaqueAndButtonsOnlyRoundTheirCorners) {
    const Bmp tiles = Load("game/chrboxes.bmp"), small = Load("game/chrboxss.bmp");
    ASSERT_TRUE(tiles.ok && small.ok);
    auto isWhite = [](Pixel p) { return p == kWhiteKey; };
    std::vector<int> used;
    for (int c = 1; c <= 26; ++c) used.insert(used.end(), {c, 37 + c});
    for (int c = 30; c <= 37; ++c) used.push_back(c);
    for (int c : used) EXPECT_EQ(CountIn(tiles, CellRect(tiles, 37, 2, c), isWhite), 0) << "tile " << c;
    for (int c = 1; c <= 26; ++c) {
        EXPECT_EQ(CountIn(small, CellRect(small, 29, 2, c), isWhite), 0) << "list tile " << c;
        EXPECT_EQ(CountIn(small, CellRect(small, 29, 2, 29 + c), isWhite), 0) << "list tile " << 29 + c;
    }
    // Letter tiles differ from one another and from their highlighted form.
    const Rect a = CellRect(tiles, 37, 2, 1), b = CellRect(tiles, 37, 2, 2), ha = CellRect(tiles, 37, 2, 38);
    int diffAB = 0, diffAH = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) {
            diffAB += !(tiles.At(a.x + x, a.y + y) == tiles.At(b.x + x, b.y + y));
            diffAH += !(tiles.At(a.x + x, a.y + y) == tiles.At(ha.x + x, ha.y + y));
        }
    EXPECT_GT(diffAB, 20);
    EXPECT_GT(diffAH, 200);

    struct Buttons {
        const char* file;
        int cols, rows;
        std::vector<int> rowsUsed;
    };
    const Buttons sheets[] = {
        {"game/buttons.bmp", 3, 4, {0, 1, 2, 3}},
        {"menu/buttons.bmp", 3, 7, {0, 1, 2, 3, 4, 5}},
        {"menu/buttons1.bmp", 3, 4, {0, 1, 2, 3}},
        {"hallfame/buttons.bmp", 3, 4, {0, 1, 2, 3}},
        {"misc/buttons.bmp", 3, 15, {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"misc/buttons2.bmp", 3, 4, {0}},
        {"game/buttons1.bmp", 4, 2, {0, 1}},
    };
    for (const Buttons& s : sheets) {
        SCOPED_TRACE(s.file);
        const Bmp bmp = Load(s.file);
        if (!bmp.ok) continue;
        for (int row : s.rowsUsed)
            for (int col = 0; col < s.cols; ++col) {
                const Rect c = CellRect(bmp, s.cols, s.rows, row * s.cols + col + 1);
                // Transparent only in the rounded corners: the middle row and column are solid.
                EXPECT_EQ(CountIn(bmp, {c.x, c.y + c.h / 2, c.w, 1}, isWhite), 0) << "cell row " << row;
                EXPECT_EQ(CountIn(bmp, {c.x + c.w / 2, c.y, 1, c.h}, isWhite), 0) << "cell row " << row;
                // and every transparent pixel lies in one of the four 10 x 10 corner squares.
                const int corners = CountIn(bmp, {c.x, c.y, 10, 10}, isWhite) +
                                    CountIn(bmp, {c.x + c.w - 10, c.y, 10, 10}, isWhite) +
                                    CountIn(bmp, {c.x, c.y + c.h - 10, 10, 10}, isWhite) +
                                    CountIn(bmp, {c.x + c.w - 10, c.y + c.h - 10, 10, 10}, isWhite);
                EXPECT_EQ(CountIn(bmp, c, isWhite), corners) << "cell row " << row;
            }
    }
}

struct FontSpec {
    const char* sheet;
    const char* widths;
    int cols, rows;
    size_t count;
};

// Glyphs stay inside their cells, are centred on their advance box, and no edge pixel is a blend with
// the key colour (which would show as a pink fringe).
TEST(Pictures, FontsFitTheirCellsWithoutPinkFringes) {
    const FontSpec fonts[] = {{"fonts/font14.bmp", "fonts/font14.ini", 16, 16, 256},
                              {"fonts/font12.bmp", "fonts/font12.ini", 11, 1, 11},
                              {"fonts/font22.bmp", "fonts/font22.ini", 11, 1, 11}};
    for (const FontSpec& f : fonts) {
        SCOPED_TRACE(f.sheet);
        const Bmp b = Load(f.sheet);
        const std::vector<int> widths = ReadWidths(f.widths);
        ASSERT_TRUE(b.ok);
        ASSERT_EQ(widths.size(), f.count);
        const int cw = b.w / f.cols;
        for (int cell = 1; cell <= f.cols * f.rows; ++cell) {
            const Rect c = CellRect(b, f.cols, f.rows, cell);
            const int w = widths[static_cast<size_t>(cell - 1)];
            EXPECT_TRUE(BorderIsKey(b, c, kMagentaKey)) << "cell " << cell;
            EXPECT_LE(w, cw) << "cell " << cell;
            const Rect ink = InkBox(b, c, kMagentaKey);
            if (ink.w == 0) continue;
            EXPECT_GT(w, 0) << "a drawn glyph needs an advance, cell " << cell;
            // DrawText puts the cell at pen - floor((W - w) / 2): ink must start near the pen.
            const int left = (cw - w) / 2;
            EXPECT_GE(ink.x, left - 3) << "cell " << cell;
            EXPECT_LE(ink.x + ink.w, left + w + 3) << "cell " << cell;
        }
        const int pink = CountIn(b, {0, 0, b.w, b.h}, [](Pixel p) {
            return !(p == kMagentaKey) && p.r > p.g + 60 && p.b > p.g + 60;
        });
        EXPECT_EQ(pink, 0);
    }
    const std::vector<int> ui = ReadWidths("fonts/font14.ini");
    ASSERT_EQ(ui.size(), 256u);
    for (int c = 0; c < 32; ++c) EXPECT_EQ(ui[static_cast<size_t>(c)], 0) << "control code " << c;
    for (int c = 32; c < 127; ++c) EXPECT_GT(ui[static_cast<size_t>(c)], 0) << "code " << c;
    for (int c : {0xC5, 0xD6, 0xE4, 0xE5, 0xE9, 0xF6, 0xFC})
        EXPECT_GT(ui[static_cast<size_t>(c)], 0) << "code " << c;
    // Digits of the counters share one width so the time and score do not jitter.
    const std::vector<int> small = ReadWidths("fonts/font12.ini");
    ASSERT_EQ(small.size(), 11u);
    EXPECT_TRUE(std::all_of(small.begin(), small.begin() + 10, [&](int w) { return w == small[0]; }));
}

TEST(Pictures, TitleInkMatchesTheOrnamentSpacing) {
    constexpr std::array<int, 15> kWidths = {270, 178, 246, 198, 169, 212, 98, 102,
                                             166, 220, 168, 228, 74,  324, 142};
    const Bmp b = Load("misc/headers.bmp");
    ASSERT_TRUE(b.ok);
    for (int t = 1; t <= 15; ++t) {
        const Rect c = CellRect(b, 1, 15, t);
        const Rect ink = InkBox(b, c, kMagentaKey);
        EXPECT_EQ(ink.w, kWidths[static_cast<size_t>(t - 1)]) << "title " << t;
        // Centred in its cell, since the cell is centred on the window.
        EXPECT_LE(std::abs(ink.x - (c.w - ink.w) / 2), 1) << "title " << t;
        EXPECT_TRUE(BorderIsKey(b, c, kMagentaKey)) << "title " << t;
    }
    // Level headline: about 70 pixels of ink from the cell's left, leaving room for the number at 72.
    const Bmp h = Load("game/headers.bmp");
    ASSERT_TRUE(h.ok);
    const Rect level = InkBox(h, CellRect(h, 1, 4, 1), kMagentaKey);
    EXPECT_LE(level.x, 1);
    EXPECT_GE(level.x + level.w, 60);
    EXPECT_LE(level.x + level.w, 71);
    // Single game, daily and practice: centred in the 114 pixels above the counters.
    for (int cell = 2; cell <= 4; ++cell) {
        const Rect headline = InkBox(h, CellRect(h, 1, 4, cell), kMagentaKey);
        EXPECT_LE(headline.w, 114) << "headline " << cell;
        EXPECT_LE(std::abs(headline.x - (114 - headline.w) / 2), 1) << "headline " << cell;
    }
}

// The regions the game cuts from misc.bmp: window frame, fields, check boxes, slider track, board frame,
// loading caption and animation.
TEST(Pictures, MiscRegionsAreSeparateAndTheFramesTile) {
    const std::vector<Rect> regions = {
        {0, 23, 27, 27},   {27, 23, 27, 27},  {0, 50, 27, 27},    {27, 50, 27, 27},  {57, 0, 27, 124},
        {84, 0, 27, 124},  {111, 0, 124, 27}, {111, 27, 124, 27}, {0, 77, 52, 36},   {111, 54, 131, 36},
        {0, 230, 352, 36}, {111, 90, 27, 27}, {138, 90, 27, 27},  {0, 124, 280, 22}, {0, 0, 10, 10},
        {10, 0, 10, 10},   {0, 10, 10, 10},   {10, 10, 10, 10},   {20, 0, 7, 23},    {27, 0, 7, 23},
        {34, 0, 23, 7},    {34, 7, 23, 7},    {235, 0, 119, 34},  {235, 34, 21, 6},  {235, 40, 21, 6},
        {235, 46, 21, 6}};
    const Bmp m = Load("misc/misc.bmp");
    ASSERT_TRUE(m.ok);
    for (size_t i = 0; i < regions.size(); ++i) {
        const Rect& a = regions[i];
        EXPECT_TRUE(a.x + a.w <= m.w && a.y + a.h <= m.h) << "region " << i;
        for (size_t j = i + 1; j < regions.size(); ++j) {
            const Rect& b = regions[j];
            const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(overlap) << "regions " << i << " and " << j;
        }
    }
    // Edges are repeated end to end: their first and last lines must continue each other.
    auto column = [&](int x, int y, int h) {
        std::vector<Pixel> v;
        for (int k = 0; k < h; ++k) v.push_back(m.At(x, y + k));
        return v;
    };
    auto row = [&](int x, int y, int w) {
        std::vector<Pixel> v;
        for (int k = 0; k < w; ++k) v.push_back(m.At(x + k, y));
        return v;
    };
    EXPECT_EQ(column(111, 0, 27), column(111 + 123, 0, 27));  // top edge
    EXPECT_EQ(column(111, 27, 27), column(111 + 123, 27, 27));
    EXPECT_EQ(row(57, 0, 27), row(57, 123, 27));  // left edge
    EXPECT_EQ(row(84, 0, 27), row(84, 123, 27));
    EXPECT_EQ(column(34, 0, 7), column(34 + 22, 0, 7));  // board frame top and bottom
    EXPECT_EQ(row(20, 0, 7), row(20, 22, 7));            // board frame left
    // The top-left corner joins the top edge.
    EXPECT_EQ(column(26, 23, 5), column(111, 0, 5));
    // Ticked and clear check boxes differ; the three loading frames differ.
    EXPECT_NE(row(111, 100, 27), row(138, 100, 27));
    EXPECT_NE(row(235, 36, 21), row(235, 42, 21));
    EXPECT_NE(row(235, 42, 21), row(235, 48, 21));
}

// The window tile repeats without a visible seam; the backdrops share one curtain edge.
TEST(Pictures, TilesAndCurtainsJoinWithoutSeams) {
    const Bmp t = Load("misc/wnd_bg.bmp");
    ASSERT_TRUE(t.ok);
    auto dist = [](Pixel a, Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    int inside = 0, wrap = 0;
    for (int k = 0; k < 256; ++k) {
        for (int i = 0; i + 1 < 256; ++i)
            inside = std::max({inside, dist(t.At(i, k), t.At(i + 1, k)), dist(t.At(k, i), t.At(k, i + 1))});
        wrap = std::max({wrap, dist(t.At(255, k), t.At(0, k)), dist(t.At(k, 255), t.At(k, 0))});
    }
    EXPECT_LE(wrap, inside);

    const Bmp first = Load("forms/intro.bmp");
    ASSERT_TRUE(first.ok);
    for (const char* f : {"forms/intro.bmp", "forms/menu.bmp", "forms/game.bmp", "forms/hallfame.bmp"}) {
        SCOPED_TRACE(f);
        const Bmp b = Load(f);
        if (!b.ok) continue;
        for (int y = 0; y < b.h; ++y) {
            ASSERT_EQ(b.At(0, y), b.At(0, 0)) << "column 0 is one plain colour, row " << y;
            for (int x = 0; x < 27; ++x) {
                ASSERT_EQ(b.At(x, y), first.At(x, y));
                ASSERT_EQ(b.At(799 - x, y), first.At(799 - x, y));
            }
        }
    }
}

}  // namespace
}  // namespace content_test
