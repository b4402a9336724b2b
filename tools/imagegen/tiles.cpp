// Board and list tiles, list scrollbar arrows and knob, and the play screen's two headlines.
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "palette.h"
#include "render/tile_cells.h"
#include "sheets.h"

namespace imagegen {

namespace {

// Cell pitch of the board sheet (23) and the list sheet (17), also used by DrawTile and
// DrawSmallTile to find cells.
constexpr int kTile = 23, kSmall = 17;
const char* kFontBold = "DejaVuSans-Bold.ttf";

// The grout between cells: the colour the tiles sit in.
constexpr Rgb kGrout{96, 74, 46};

// The function-static Face is built on the first call, which alone decides the font path; later
// calls return the same face whatever env they pass. Every caller's SetSize changes it for
// everyone.
Face& LetterFace(const Env* env = nullptr) {
    static Face face(env ? env->Font(kFontBold)
                         : std::string("/usr/share/fonts/truetype/dejavu/") + kFontBold);
    return face;
}

enum class Kind { Letter, Highlight, Blocked, Empty, Bonus };

// One tile of size s at (x, y). frame 0..5 sets the bonus glow.
void DrawCell(Image& img, int x, int y, int s, Kind kind, char letter, int frame) {
    // Grout fills the whole square first, so the corners outside the rounded shape show grout.
    FillRect(img, x, y, s, s, kGrout);
    // Board tiles (s 23) get corner radius 3.5; list tiles (s 17) get 2.5.
    const Mask shape = RoundRect(s, s, s > 20 ? 3.5 : 2.5);
    switch (kind) {
        case Kind::Letter:
        case Kind::Highlight: {
            DrawBevelShape(img, x, y, shape, kind == Kind::Letter ? pal::kIvoryTile : pal::kGoldTile);
            Face& face = LetterFace();
            face.SetSize(s > 20 ? 15 : 11.5);
            const std::string text(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
            const TextStyle ink{kind == Kind::Letter ? pal::kInk : pal::kGoldTileInk, {}, 0, {}, 0, 0, 0};
            // Centred half a pixel above the tile's middle.
            DrawCentred(img, face, text, x + s / 2.0, y + s / 2.0 - 0.5, ink);
            break;
        }
        case Kind::Blocked:
            DrawBevelShape(img, x, y, shape, pal::kSlateTile);
            break;
        case Kind::Empty:
            DrawSunkenShape(img, x, y, shape, pal::kSlotTile);
            break;
        case Kind::Bonus: {
            DrawSunkenShape(img, x, y, shape, pal::kSlotTile);
            // A warm glow that swells over the six frames.
            const double t = pal::kBonusGlowFaintest + 0.13 * frame;
            Mask glow(s, s);
            for (int j = 0; j < s; ++j)
                for (int i = 0; i < s; ++i) {
                    // This is the distance from the tile centre, normalised to the half-size, so
                    // the glow fades linearly to zero at the inscribed circle and is clipped by
                    // the rounded shape.
                    const double dx = (i + 0.5 - s / 2.0) / (s / 2.0), dy = (j + 0.5 - s / 2.0) / (s / 2.0);
                    glow.Ref(i, j) = static_cast<float>(std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy)) *
                                                        t * shape.At(i, j));
                }
            Paint(img, glow, x, y, pal::kAmber);
            // The star radius grows from 2.0 to 5.0 over frames 0..5. Axis points sit at 1.6r and
            // diagonal points at 0.45r; at frame 5 on a 23-pixel tile, the top point is at y =
            // 11.5 - 8 = 3.5.
            const double r = 2.0 + 0.6 * frame;
            const Mask star = Polygon(s, s,
                                      {{s / 2.0, s / 2.0 - r * 1.6},
                                       {s / 2.0 + r * 0.45, s / 2.0 - r * 0.45},
                                       {s / 2.0 + r * 1.6, s / 2.0},
                                       {s / 2.0 + r * 0.45, s / 2.0 + r * 0.45},
                                       {s / 2.0, s / 2.0 + r * 1.6},
                                       {s / 2.0 - r * 0.45, s / 2.0 + r * 0.45},
                                       {s / 2.0 - r * 1.6, s / 2.0},
                                       {s / 2.0 - r * 0.45, s / 2.0 - r * 0.45}});
            Paint(img, star, x, y, pal::kBonusStar, pal::kBonusStarFaintest + 0.08 * frame);
            break;
        }
    }
}

Image BuildTileSheet(int cols, int s, int highlightRowStart, bool board) {
    // Two rows of cols cells with 1-based cell numbers: cell c sits at column (c - 1) % cols and
    // row (c - 1) / cols, so board cell 38 is column 0 of row 1.
    Image sheet(cols * s, 2 * s, kWhite, 0);
    auto at = [&](int cell, Kind kind, char letter, int frame) {
        DrawCell(sheet, ((cell - 1) % cols) * s, ((cell - 1) / cols) * s, s, kind, letter, frame);
    };
    // Highlighted letter i goes to cell highlightRowStart + i, beside each plain letter.
    for (int i = 0; i < 26; ++i) {
        at(LetterTile('a' + i), Kind::Letter, static_cast<char>('a' + i), 0);
        at(highlightRowStart + i, Kind::Highlight, static_cast<char>('a' + i), 0);
    }
    // Only the board sheet gets the blocked cell, the empty cell and six bonus frames in
    // consecutive cells.
    if (board) {
        at(kTileBlocked, Kind::Blocked, 0, 0);
        at(kTileEmpty, Kind::Empty, 0, 0);
        for (int f = 0; f < 6; ++f) at(kTileBonus + f, Kind::Bonus, 0, f);
    }
    return sheet;
}

// Square 16 x 16 arrow buttons: normal, highlighted, pressed, inactive.
void DrawArrowButton(Image& img, int x, int y, bool down, int state) {
    // Indexed by state: 0 normal, 1 highlighted, 2 pressed, 3 inactive.
    const Bevel looks[4] = {
        {{10, 28, 36}, {150, 210, 214}, {14, 50, 60}, {74, 146, 158}, {30, 92, 108}},
        {{10, 28, 36}, {190, 236, 236}, {20, 66, 78}, {104, 180, 190}, {44, 118, 132}},
        {{10, 28, 36}, {150, 210, 214}, {14, 50, 60}, {26, 80, 94}, {52, 122, 134}},
        {{30, 40, 50}, {120, 132, 144}, {50, 60, 72}, {92, 104, 116}, {72, 84, 96}},
    };
    const Mask shape = RoundRect(16, 16, 3);
    // Pressed is drawn sunken, and o shifts the triangle one pixel right and down so it looks
    // pushed in.
    if (state == 2)
        DrawSunkenShape(img, x, y, shape, looks[2]);
    else
        DrawBevelShape(img, x, y, shape, looks[state]);
    const double o = state == 2 ? 1 : 0;
    // Down: the apex at y 11 lies below the base at y 6; up mirrors this.
    const std::vector<Pt> tri = down ? std::vector<Pt>{{4 + o, 6 + o}, {12 + o, 6 + o}, {8 + o, 11 + o}}
                                     : std::vector<Pt>{{4 + o, 10 + o}, {12 + o, 10 + o}, {8 + o, 5 + o}};
    const Rgb ink = state == 3 ? Rgb{150, 160, 170} : state == 1 ? pal::kGoldLight : pal::kParchmentLight;
    Paint(img, Polygon(16, 16, tri), x, y, ink);
}

// Gold knob for the word list: 16 x 32 with three grip lines.
void DrawListKnob(Image& img, int x, bool lit) {
    const Bevel gold{{70, 44, 12},
                     {255, 240, 180},
                     {150, 100, 30},
                     lit ? Rgb{255, 230, 150} : Rgb{236, 196, 104},
                     lit ? Rgb{240, 186, 80} : Rgb{200, 146, 56}};
    DrawBevelShape(img, x, 0, RoundRect(16, 32, 5), gold);
    // Grip lines at y 11, 15 and 19, each dark with a light line just below, so they read as
    // grooves.
    for (int k = -1; k <= 1; ++k) {
        FillRect(img, x + 4, 15 + 4 * k, 8, 1, Rgb{140, 94, 30});
        FillRect(img, x + 4, 16 + 4 * k, 8, 1, Rgb{255, 236, 170});
    }
}

// The level, single-game, daily and daily-practice headlines in the counters' gold, on the large digits'
// baseline.
void BuildHeadlines(const Env& env, const FontInfo& fonts) {
    // Four stacked 114 x 32 bands: the level headline in band 0, then the three other headlines in
    // bands 1 to 3.
    constexpr int kW = 114, kH = 32;
    Image sheet(kW, 4 * kH, kMagenta, 0);
    Face face(env.Font(kFontBold));
    // Level headline: about 70 pixels of ink, outline included, from the cell's left edge; the number
    // follows at 72.
    FitSize(face, "LEVEL", 68, 22);
    TextLine line = RenderLine(face, U"LEVEL", false);
    Box ink = InkBox(line.m, 0.5f);
    // Headline drawn at y 81, digits at y 80: shift the baseline by one.
    DrawLine(sheet, line, line.margin - ink.x0 + 1, fonts.largeBaseline - 1, GoldStyle());
    // The games without levels: centred, at most 114 pixels of ink, one size for all three.
    // Drawn at y 73 where the level headline is drawn at 81.
    FitSize(face, "SINGLE GAME", 110, 20);
    const std::array<std::u32string, 3> headlines{U"SINGLE GAME", U"DAILY", U"PRACTICE"};
    for (std::size_t i = 0; i < headlines.size(); ++i) {
        line = RenderLine(face, headlines[i], false);
        ink = InkBox(line.m, 0.5f);
        // Puts the ink's left edge at (kW - W) / 2; ink 100 wide starts at x 7.
        const int pen = (kW - ink.W()) / 2 - (ink.x0 - line.margin);
        // Band i + 1 starts at (i + 1) * kH; its baseline is 4 pixels below the large baseline.
        DrawLine(sheet, line, pen, static_cast<int>(i + 1) * kH + fonts.largeBaseline + 4, GoldStyle());
    }
    Save(env.Path("game/headers.bmp"), sheet);
}

}  // namespace

Image LetterTiles() { return BuildTileSheet(37, kTile, kTileHighlightedFirst, true); }
Image SmallLetterTiles() { return BuildTileSheet(29, kSmall, kSmallTileHighlightedFirst, false); }

void DrawTile(Image& img, int x, int y, int cell) {
    // Built once on first use and reused, with the same 37-column, 1-based numbering as
    // BuildTileSheet.
    static const Image sheet = LetterTiles();
    Blit(img, x, y, sheet, ((cell - 1) % 37) * kTile, ((cell - 1) / 37) * kTile, kTile, kTile);
}

void DrawSmallTile(Image& img, int x, int y, int cell) {
    static const Image sheet = SmallLetterTiles();
    Blit(img, x, y, sheet, ((cell - 1) % 29) * kSmall, ((cell - 1) / 29) * kSmall, kSmall, kSmall);
}

void BuildGameSheets(const Env& env, const FontInfo& fonts) {
    // Must run before any tile drawing, so the shared static face is created from env's font
    // folder rather than the fixed path.
    LetterFace(&env);
    Save(env.Path("game/chrboxes.bmp"), LetterTiles(), kWhite);
    Save(env.Path("game/chrboxss.bmp"), SmallLetterTiles(), kWhite);

    Image arrows(64, 32, kWhite, 0);
    for (int a = 0; a < 2; ++a)
        for (int s = 0; s < 4; ++s) DrawArrowButton(arrows, s * 16, a * 16, a == 1, s);
    Save(env.Path("game/buttons1.bmp"), arrows, kWhite);

    Image knob(32, 32, kWhite, 0);
    DrawListKnob(knob, 0, false);
    // The normal knob sits at x 0 and the lit one at x 16.
    DrawListKnob(knob, 16, true);
    Save(env.Path("game/scrbull.bmp"), knob, kWhite);

    BuildHeadlines(env, fonts);
}

}  // namespace imagegen
