// The three bitmap fonts: a sheet of centred glyph cells plus a file of advance widths.
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "palette.h"
#include "sheets.h"

namespace imagegen {

namespace {

struct FontSpec {
    const char* file;
    double size;
    bool hinted;
    int cols, rows;
    int ring;  // halo or outline radius around the ink
};

struct Cell {
    Face::Glyph g;
    bool used = false;
};

// Every glyph must sit inside its cell with one clear pixel all round, outline included.
void CellSize(const std::vector<Cell>& cells, int ring, int& w, int& h, int& baseline) {
    int maxAdvance = 1, ascent = 0, descent = 0;
    for (const Cell& c : cells) {
        if (!c.used) continue;
        maxAdvance = std::max(maxAdvance, c.g.advance);
        if (c.g.m.w == 0) continue;
        const Box ink = InkBox(c.g.m, 0.01f);
        if (ink.Empty()) continue;
        ascent = std::max(ascent, c.g.top - ink.y0 + ring);
        descent = std::max(descent, ink.y1 + 1 - c.g.top + ring);
    }
    baseline = 1 + ascent;
    h = baseline + descent + 1;
    for (w = maxAdvance + 2;; ++w) {
        bool fits = true;
        for (const Cell& c : cells) {
            if (!c.used || c.g.m.w == 0) continue;
            const Box ink = InkBox(c.g.m, 0.01f);
            if (ink.Empty()) continue;
            const int left = (w - c.g.advance) / 2 + c.g.left;
            if (left + ink.x0 - ring < 1 || left + ink.x1 + ring > w - 2) fits = false;
        }
        if (fits) return;
    }
}

void WriteWidths(const std::string& path, const std::vector<int>& widths) {
    std::ofstream f(path);
    for (size_t i = 0; i < widths.size(); ++i)
        f << widths[i] << (i + 1 == widths.size() || i % 16 == 15 ? "\n" : ",");
    if (!f) throw std::runtime_error("cannot write " + path);
}

// Renders one font. style paints a glyph mask (already placed in a cell-sized mask) into the sheet.
struct Built {
    int baseline, cellHeight;
};

template <typename Style>
Built BuildFont(const Env& env, const FontSpec& spec, const std::vector<char32_t>& codes,
                const std::string& name, Style style) {
    Face face(env.Font(spec.file));
    face.SetSize(spec.size);
    std::vector<Cell> cells(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == 0) continue;
        cells[i].g = face.Render(codes[i], spec.hinted);
        cells[i].used = cells[i].g.present;
    }
    int cw = 0, ch = 0, baseline = 0;
    CellSize(cells, spec.ring, cw, ch, baseline);
    Image sheet(cw * spec.cols, ch * spec.rows, kMagenta, 0);
    std::vector<int> widths;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        widths.push_back(c.used ? c.g.advance : 0);
        if (!c.used) continue;
        const int cx = static_cast<int>(i % spec.cols) * cw, cy = static_cast<int>(i / spec.cols) * ch;
        Mask placed(cw, ch);
        const int left = (cw - c.g.advance) / 2 + c.g.left, top = baseline - c.g.top;
        for (int y = 0; y < c.g.m.h; ++y)
            for (int x = 0; x < c.g.m.w; ++x)
                if (left + x >= 0 && left + x < cw && top + y >= 0 && top + y < ch)
                    placed.Ref(left + x, top + y) = c.g.m.At(x, y);
        style(sheet, placed, cx, cy);
    }
    Save(env.Path("fonts/" + name + ".bmp"), sheet);
    WriteWidths(env.Path("fonts/" + name + ".ini"), widths);
    return {baseline, ch};
}

}  // namespace

TextStyle InkStyle() { return TextStyle{pal::kInk, pal::kHalo, 1, {}, 0, 0, 0}; }
TextStyle GoldStyle() { return TextStyle{pal::kGoldLight, pal::kOutline, 1, {}, 0, 0, 0}; }

FontInfo BuildFonts(const Env& env) {
    // Font 0: every Windows-1252 code, cell c + 1. Dark ink with a one-pixel light halo reads on the
    // parchment windows and on the darker panels alike.
    std::vector<char32_t> all(256);
    for (int c = 0; c < 256; ++c) all[static_cast<size_t>(c)] = Cp1252(c);
    FontInfo info;
    const auto ink = [](Image& img, const Mask& m, int x, int y) {
        Paint(img, Dilate(m, 1), x, y, pal::kHalo);
        Paint(img, m, x, y, pal::kInk);
    };
    const Built ui = BuildFont(env, {"DejaVuSansCondensed.ttf", 14, true, 16, 16, 1}, all, "font14", ink);
    // Font 3: the same in small type, for notes under a text.
    BuildFont(env, {"DejaVuSansCondensed.ttf", 11, true, 16, 16, 1}, all, "font11", ink);

    // Fonts 1 and 2: bold gold digits with a dark outline, for the counters over the backdrops.
    std::vector<char32_t> digits;
    for (char32_t c = U'0'; c <= U'9'; ++c) digits.push_back(c);
    auto gold = [](Image& img, const Mask& m, int x, int y) {
        Paint(img, Dilate(m, 1), x, y, pal::kOutline);
        PaintGradient(img, m, x, y, Rgb{255, 240, 186}, Rgb{226, 160, 50});
    };
    digits.push_back(U':');
    BuildFont(env, {"DejaVuSans-Bold.ttf", 17, true, 11, 1, 1}, digits, "font12", gold);
    digits.back() = U'\u221E';  // cell 11 of the large font is the infinity sign
    info.uiBaseline = ui.baseline;
    info.uiCellHeight = ui.cellHeight;
    info.largeBaseline =
        BuildFont(env, {"DejaVuSans-Bold.ttf", 28, false, 11, 1, 1}, digits, "font22", gold).baseline;
    return info;
}

}  // namespace imagegen
