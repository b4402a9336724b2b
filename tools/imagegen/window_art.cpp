// Window art: the frame pieces and widgets of misc.bmp, the interior tile, titles, ornaments, slider knob.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "palette.h"
#include "sheets.h"
#include "window_kit/title_pictures.h"

namespace imagegen {

int NearestSide(int x, int y, int w, int h, int& d) {
    const int ds[4] = {y, x, w - 1 - x, h - 1 - y};
    const int side = static_cast<int>(std::min_element(ds, ds + 4) - ds);
    d = ds[side];
    return side;
}

namespace {

struct Piece {
    int dx, dy, sx, sy, w, h;
};

void CutPieces(Image& dst, const Image& src, std::initializer_list<Piece> pieces) {
    for (const Piece& p : pieces) Blit(dst, p.dx, p.dy, src, p.sx, p.sy, p.w, p.h);
}

}  // namespace

// Parchment with a soft cloudy grain; seamless because the noise repeats every 256 pixels.
Rgb ParchmentAt(int x, int y) {
    const double n = 0.55 * TileNoise(x / 32.0, y / 32.0, 8, 11) + 0.3 * TileNoise(x / 8.0, y / 8.0, 32, 12) +
                     0.15 * TileNoise(x / 2.0, y / 2.0, 128, 13);
    return Shade(pal::kParchment, 0.97 + 0.06 * n);
}

Rgb WindowInterior(int x, int y) {
    return ParchmentAt(((x - 27) % 256 + 256) % 256, ((y - 27) % 256 + 256) % 256);
}

namespace {

// The 27-pixel window frame, as a function of the distance d from the outer edge and the side it faces.
Rgb FramePixel(int d, int side) {
    // side: 0 top, 1 left, 2 right, 3 bottom. Light from the upper left.
    static constexpr double kLight[4] = {1.12, 1.05, 0.86, 0.78};
    const double l = kLight[side];
    if (d == 0) return pal::kOutline;
    if (d <= 4) {
        const Rgb gold = d == 1 ? pal::kGoldLight : d == 4 ? pal::kGoldDark : pal::kGold;
        return Shade(gold, std::min(l, 1.08));
    }
    if (d <= 20) {
        // Teal leather band, domed: brighter in its middle.
        const double dome = 1.0 - std::pow((d - 12.5) / 8.5, 2) * 0.35;
        return Shade(Mix(pal::kTealDark, pal::kTeal, 0.35), l * dome);
    }
    if (d == 21) return pal::kGoldDark;
    if (d <= 23) return Shade(pal::kGold, std::min(l, 1.08));
    if (d == 24)
        return side < 2 ? pal::kGoldDark : pal::kGoldLight;  // inner bevel is sunk: lit from below-right
    if (d == 25) return pal::kBronzeDark;
    return Shade(pal::kParchment, 0.82);
}

// A frame for a W x H window; corners carry a gold stud.
Image FrameImage(int w, int h) {
    Image img(w, h, pal::kParchment);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int d = 0;
            const int side = NearestSide(x, y, w, h, d);
            if (d < 27) img.Set(x, y, FramePixel(d, side));
        }
    const Mask stud = Ellipse(13, 13);
    const Bevel gold{pal::kOutline, pal::kGoldLight, pal::kGoldDark, Rgb{255, 230, 150}, pal::kGoldDark};
    for (int cy : {7, h - 20})
        for (int cx : {7, w - 20}) DrawBevelShape(img, cx, cy, stud, gold);
    return img;
}

// Board frame: 6 visible pixels round the grid, a gold moulding on a bronze base.
Rgb BoardFramePixel(int d, int side) {
    static constexpr double kLight[4] = {1.1, 1.04, 0.85, 0.78};
    switch (d) {
        case 0:
            return pal::kOutline;
        case 1:
            return Shade(pal::kGoldLight, std::min(kLight[side], 1.0));
        case 2:
        case 3:
            return Shade(pal::kGold, kLight[side]);
        case 4:
            return Shade(pal::kGoldDark, kLight[side]);
        default:
            return pal::kBronzeDark;
    }
}

void DrawTextField(Image& img, int x, int y, int w, int h, int boxH) {
    FillRect(img, x, y, w, h, pal::kParchment);
    const Bevel field{Rgb{92, 70, 40}, pal::kParchmentLight, Rgb{150, 128, 92}, Rgb{252, 248, 236},
                      Rgb{252, 248, 236}};
    DrawSunkenShape(img, x, y, Pad(RoundRect(w, boxH, 3), 0, 0, 0, h - boxH), field);
    // Inner shadow under the top rim: the field is sunk into the page.
    FillRect(img, x + 2, y + 2, w - 4, 1, Rgb{226, 218, 198});
}

void DrawCheckBox(Image& img, int x, int y, bool ticked) {
    FillRect(img, x, y, 27, 27, pal::kParchment);
    const Bevel box{Rgb{92, 70, 40}, pal::kParchmentLight, Rgb{150, 128, 92}, Rgb{252, 248, 236},
                    Rgb{240, 234, 218}};
    DrawSunkenShape(img, x + 3, y + 1, RoundRect(19, 19, 3), box);
    if (!ticked) return;
    const Mask tick =
        Polygon(19, 19, {{3.5, 9.5}, {7.5, 13.0}, {15.5, 3.0}, {17.0, 5.0}, {7.5, 16.5}, {2.0, 11.5}});
    Paint(img, tick, x + 3, y + 1, pal::kTealDark);
}

void DrawSliderTrack(Image& img, int x, int y) {
    FillRect(img, x, y, 280, 22, pal::kParchment);
    // Knob centres run from 33 to 269.
    const Bevel groove{Rgb{60, 44, 24}, pal::kParchmentLight, Rgb{40, 30, 16}, Rgb{120, 96, 60},
                       Rgb{150, 124, 84}};
    DrawSunkenShape(img, x + 26, y + 7, RoundRect(248, 8, 4), groove);
    for (int k = 0; k <= 10; ++k) {
        const int tx = x + 33 + static_cast<int>(std::lround(236.0 * k / 10));
        FillRect(img, tx, y + 17, 1, k % 5 == 0 ? 4 : 2, pal::kBronze);
    }
    // Quiet and loud marks at the ends.
    Paint(img, Polygon(22, 22, {{4, 11}, {16, 7}, {16, 15}}), x, y, pal::kBronze);
}

void BuildMisc(const Env& env, const FontInfo& fonts) {
    Image misc(360, 270, Rgb{40, 40, 40});
    // Window frame: cut the pieces out of one 178 x 178 frame so they join exactly.
    const Image frame = FrameImage(178, 178);
    CutPieces(misc, frame,
              {{0, 23, 0, 0, 27, 27},
               {27, 23, 151, 0, 27, 27},
               {0, 50, 0, 151, 27, 27},
               {27, 50, 151, 151, 27, 27},
               {57, 0, 0, 27, 27, 124},
               {84, 0, 151, 27, 27, 124},
               {111, 0, 27, 0, 124, 27},
               {111, 27, 27, 151, 124, 27}});

    // Text boxes sized to the UI font: text is drawn 2 pixels below the field's top.
    const int box = std::min(36, fonts.uiCellHeight + 6);
    DrawTextField(misc, 0, 77, 52, 36, box);
    DrawTextField(misc, 111, 54, 131, 36, box);
    DrawTextField(misc, 0, 230, 352, 36, box);
    DrawCheckBox(misc, 111, 90, false);
    DrawCheckBox(misc, 138, 90, true);
    DrawSliderTrack(misc, 0, 124);

    // Board frame, cut from a frame round a virtual 3 x 3 grid whose cells start at (10, 10).
    Image board(89, 89, pal::kOutline);
    for (int y = 4; y < 86; ++y)
        for (int x = 4; x < 86; ++x) {
            int d = 0;
            const int side = NearestSide(x - 4, y - 4, 82, 82, d);
            if (x < 10 || y < 10 || x >= 79 || y >= 79) board.Set(x, y, BoardFramePixel(d, side));
        }
    CutPieces(misc, board,
              {{0, 0, 4, 4, 10, 10},
               {10, 0, 76, 4, 10, 10},
               {0, 10, 4, 76, 10, 10},
               {10, 10, 76, 76, 10, 10},
               {20, 0, 4, 33, 7, 23},
               {27, 0, 79, 33, 7, 23},
               {34, 0, 33, 4, 23, 7},
               {34, 7, 33, 79, 23, 7}});

    // Loading caption and its three-dot animation, shown on the black window before the splash.
    FillRect(misc, 235, 0, 119, 52, Rgb{0, 0, 0});
    Face serif(env.Font("DejaVuSerif-Bold.ttf"));
    serif.SetSize(19);
    DrawCentred(misc, serif, "Loading", 235 + 59.5, 17, GoldStyle());
    for (int f = 0; f < 3; ++f)
        for (int dot = 0; dot < 3; ++dot) {
            const Rgb c = dot == f ? pal::kGoldLight : Rgb{90, 70, 36};
            Paint(misc, Ellipse(5, 5), 235 + 8 * dot, 34 + 6 * f, c);
        }
    Save(env.Path("misc/misc.bmp"), misc);
}

void BuildBackgroundTile(const Env& env) {
    Image tile(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) tile.Set(x, y, ParchmentAt(x, y));
    Save(env.Path("misc/wnd_bg.bmp"), tile);
}

// The titles in a teal serif, each exactly as wide (ink, outline included) as the window expects.

// Largest size whose ink fits, then the pixels still missing spread over the letter gaps.
TextLine FitTitle(Face& face, const std::u32string& text, int width) {
    auto inkWidth = [](const TextLine& l) { return InkBox(Dilate(l.m, 1), 0.5f).W(); };
    double size = 30;
    face.SetSize(size);
    while (inkWidth(RenderLine(face, text, false)) > width && size > 8) face.SetSize(size -= 0.25);
    std::vector<int> extra(text.size(), 0);
    TextLine line = RenderLine(face, text, false);
    for (int guard = 0; guard < 64 && inkWidth(line) != width; ++guard) {
        const int missing = width - inkWidth(line);
        // Widen the gaps from the middle outward, one pixel at a time.
        const size_t gaps = text.size() - 1, mid = gaps / 2;
        const size_t at = (mid + static_cast<size_t>(guard) * 3) % gaps;
        extra[at] += missing > 0 ? 1 : -1;
        line = RenderLine(face, text, false, 3, extra);
    }
    return line;
}

void BuildTitles(const Env& env) {
    constexpr int kW = 340, kH = 38;
    const int count = static_cast<int>(kTitleArt.size());
    Image sheet(kW, count * kH, kMagenta, 0);
    Face face(env.Font("DejaVuSerif-Bold.ttf"));
    const TextStyle style{Rgb{30, 84, 100}, Rgb{16, 36, 46}, 1, {}, 0, 0, 0};
    for (int t = 0; t < count; ++t) {
        const TitleArt& art = kTitleArt[static_cast<std::size_t>(t)];
        const TextLine line = FitTitle(face, U32(art.text), art.inkWidth);
        const Box ink = InkBox(Dilate(line.m, 1), 0.5f);
        const int pen = (kW - art.inkWidth) / 2 - ink.x0 + line.margin;
        const int base = t * kH + 27;
        DrawLine(sheet, line, pen, base, style);
    }
    Save(env.Path("misc/headers.bmp"), sheet);

    // Ornaments: a gold rule ending in a diamond next to the title, a dot at the far end.
    constexpr int kOw = 44, kOh = 32;
    Image deco(2 * kOw, kOh, kMagenta, 0);
    const Bevel gold{pal::kOutline, pal::kGoldLight, pal::kGoldDark, Rgb{255, 226, 140}, pal::kGoldDark};
    for (int side = 0; side < 2; ++side) {
        const int x0 = side * kOw;
        auto mx = [&](double x) { return side == 0 ? x : kOw - x; };
        const double cy = 16.5;
        Image part(kOw, kOh, {}, 0);
        DrawBevelShape(part, 0, 0, Line(kOw, kOh, {mx(8), cy}, {mx(32), cy}, 3.2), gold);
        DrawBevelShape(
            part, 0, 0,
            Polygon(kOw, kOh, {{mx(31), cy}, {mx(37.5), cy - 6.5}, {mx(44), cy}, {mx(37.5), cy + 6.5}}),
            gold);
        DrawBevelShape(part, 0, 0, Pad(Ellipse(7, 7), static_cast<int>(mx(side == 0 ? 1 : 8)), 13, 0, 0),
                       gold);
        BlitOver(deco, x0, 0, part, 0, 0, kOw, kOh);
    }
    Save(env.Path("misc/headdeco.bmp"), deco);
}

void BuildSliderKnob(const Env& env) {
    Image knob(44, 22, kWhite, 0);
    for (int lit = 0; lit < 2; ++lit) {
        const Bevel gold{Rgb{70, 44, 12}, Rgb{255, 240, 180}, Rgb{150, 100, 30},
                         lit ? Rgb{255, 232, 156} : Rgb{238, 198, 106},
                         lit ? Rgb{242, 188, 84} : Rgb{198, 144, 54}};
        DrawBevelShape(knob, lit * 22, 0, Ellipse(22, 22), gold);
        Paint(knob, Ellipse(6, 6), lit * 22 + 8, 8, Rgb{150, 100, 30});
    }
    Save(env.Path("misc/scrbull.bmp"), knob, kWhite);
}

}  // namespace

void BuildWindowArt(const Env& env, const FontInfo& fonts) {
    BuildMisc(env, fonts);
    BuildBackgroundTile(env);
    BuildTitles(env);
    BuildSliderKnob(env);
}

}  // namespace imagegen
