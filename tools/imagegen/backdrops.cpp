// The form pictures: splash, the three screen backdrops, the final-score panel, and the icons.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "palette.h"
#include "sheets.h"

namespace imagegen {

namespace {

constexpr int kW = 800, kH = 600, kStrip = 27;

// Night-blue field with a faint crossword lattice and a vignette, then the curtain strips.
Image Backdrop() {
    Image img(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double t = static_cast<double>(y) / (kH - 1);
            Rgb c = Mix(pal::kNavy, pal::kNight, t * 0.8);
            const double dx = (x - 400.0) / 520, dy = (y - 260.0) / 420;
            c = Shade(c, 1.12 - 0.3 * std::min(1.0, dx * dx + dy * dy));
            // Lattice of 40-pixel cells, barely visible.
            if (x % 40 == 0 || y % 40 == 0) c = Shade(c, 1.06);
            c = Shade(c, 0.98 + 0.04 * TileNoise(x / 3.0, y / 3.0, 512, 7));
            img.Set(x, y, c);
        }
    // Curtain edges: the screen transitions slide these strips; column 0 is the plain curtain colour.
    for (int x = 0; x < kStrip; ++x) {
        Rgb c = pal::kNight;
        if (x > 0 && x < 21) c = Shade(Mix(pal::kNight, pal::kTealDark, 0.5), 0.75 + 0.3 * std::sin(x * 0.9));
        if (x == 21 || x == 26) c = pal::kOutline;
        if (x == 22) c = pal::kGoldLight;
        if (x == 23 || x == 24) c = pal::kGold;
        if (x == 25) c = pal::kGoldDark;
        for (int y = 0; y < kH; ++y) {
            img.Set(x, y, c);
            img.Set(kW - 1 - x, y, c);
        }
    }
    return img;
}

TextStyle Heading() { return {pal::kGoldLight, pal::kOutline, 1, Rgb{0, 0, 0}, 2, 2, 0.6}; }
TextStyle LightLabel() { return {pal::kParchment, {}, 0, Rgb{0, 0, 0}, 1, 1, 0.8}; }

void Parchment(Image& img, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) img.Set(x + i, y + j, ParchmentAt(i, j));
}

// A dark sunken bay with a thin gold rim, for counters and buttons.
void Bay(Image& img, int x, int y, int w, int h) {
    const Bevel bay{pal::kOutline, Shade(pal::kGold, 0.9), pal::kGoldDark, Rgb{10, 18, 28}, Rgb{20, 34, 50}};
    DrawSunkenShape(img, x, y, RoundRect(w, h, 6), bay);
}

// A gold cup on a plinth.
void Trophy(Image& img, int x, int y, double s) {
    const Bevel gold{pal::kOutline, pal::kGoldLight, pal::kGoldDark, Rgb{255, 226, 140}, Rgb{196, 138, 50}};
    const int w = static_cast<int>(100 * s), h = static_cast<int>(130 * s);
    auto P = [&](double px, double py) { return Pt{px * s, py * s}; };
    // Ring handles either side of the bowl.
    const int hw = static_cast<int>(30 * s), hh = static_cast<int>(36 * s), t = static_cast<int>(7 * s);
    const Mask ring = Subtract(Ellipse(hw, hh), Pad(Ellipse(hw - 2 * t, hh - 2 * t), t, t, 0, 0));
    DrawBevelShape(img, x + static_cast<int>(4 * s), y + static_cast<int>(18 * s), ring, gold);
    DrawBevelShape(img, x + static_cast<int>(66 * s), y + static_cast<int>(18 * s), ring, gold);
    DrawBevelShape(img, x, y,
                   Polygon(w, h, {P(18, 14), P(82, 14), P(76, 56), P(58, 74), P(42, 74), P(24, 56)}), gold);
    DrawBevelShape(img, x, y, Polygon(w, h, {P(45, 72), P(55, 72), P(57, 96), P(43, 96)}), gold);
    DrawBevelShape(img, x, y, Polygon(w, h, {P(28, 96), P(72, 96), P(78, 112), P(22, 112)}), gold);
    const Bevel plinth{pal::kOutline, pal::kTealLight, pal::kTealDark, pal::kTeal, pal::kTealDark};
    DrawBevelShape(img, x, y, Polygon(w, h, {P(16, 112), P(84, 112), P(84, 128), P(16, 128)}), plinth);
}

// The game's name in big tiles with the tagline under it.
Image TitleBackdrop(const Env& env, int tileY, int tileSize, int taglineY, double taglineSize) {
    Image img = Backdrop();
    BigTiles(img, env, "korvane", 400, tileY, tileSize, 8);
    Face serif(env.Font("DejaVuSerif-Italic.ttf"));
    serif.SetSize(taglineSize);
    DrawCentred(img, serif, "a crossword game of words on the move", 400, taglineY, Heading());
    return img;
}

void Splash(const Env& env) { Save(env.Path("forms/intro.bmp"), TitleBackdrop(env, 200, 78, 340, 26)); }

void Menu(const Env& env) {
    Image img = TitleBackdrop(env, 70, 66, 176, 20);
    // Game choice: a framed bay behind the four mode buttons.
    Bay(img, 267, 206, 262, 277);
    PanelFrame(img, 267, 206, 262, 277);
    // Wells for the other buttons.
    for (int x : {54, 563})
        for (int y : {396, 461}) Bay(img, x, y, 181, 51);
    Bay(img, 308, 499, 181, 51);
    Bay(img, 563, 331, 181, 51);  // statistics, above the hall of fame
    Save(env.Path("forms/menu.bmp"), img);
}

void Game(const Env& env) {
    Image img = Backdrop();
    BigTiles(img, env, "korvane", 262, 28, 34, 4);
    // Board: parchment inside the board area, framed.
    PanelFrame(img, 83, 81, 358, 358);
    Parchment(img, 83, 81, 358, 358);
    // Counters: level headline, time and score over a dark bay.
    Bay(img, 476, 58, 256, 90);
    Face bold(env.Font("DejaVuSansCondensed-Bold.ttf"));
    bold.SetSize(13);
    const int labelX = 528;
    const int w = MeasureInk(bold, "TIME");
    DrawAt(img, bold, "TIME", labelX - w, 129, LightLabel());
    const int ws = MeasureInk(bold, "SCORE");
    DrawAt(img, bold, "SCORE", 650 - ws, 129, LightLabel());
    // Word list and its scrollbar.
    PanelFrame(img, 474, 156, 242, 278);
    Parchment(img, 474, 156, 242, 278);
    const Bevel groove{Rgb{60, 44, 24}, pal::kParchmentLight, Rgb{40, 30, 16}, Rgb{150, 124, 84},
                       Rgb{170, 146, 104}};
    DrawSunkenShape(img, 693, 174, RoundRect(16, 241, 4), groove);
    // Button bays.
    for (int x : {147, 500})
        for (int y : {477, 521}) Bay(img, x, y, 151, 40);
    Save(env.Path("forms/game.bmp"), img);
}

void HallOfFame(const Env& env) {
    Image img = Backdrop();
    Face serif(env.Font("DejaVuSerif-Bold.ttf"));
    serif.SetSize(40);
    DrawCentred(img, serif, "Hall of Fame", 400, 52, Heading());
    serif.SetSize(20);
    Face bold(env.Font("DejaVuSansCondensed-Bold.ttf"));
    bold.SetSize(13);
    const char* titles[2] = {"Classic game", "Timed game"};
    for (int t = 0; t < 2; ++t) {
        const int ox = t == 0 ? 0 : 458;
        PanelFrame(img, 60 + ox, 147, 222, 326);
        Parchment(img, 60 + ox, 147, 222, 326);
        DrawCentred(img, serif, titles[t], 171 + ox, 100, Heading());
        // Column headings line up with the table's columns: rank and level centred, score right-aligned.
        const int capTop = 124;
        DrawAt(img, bold, "#", 68 + ox - MeasureInk(bold, "#") / 2, capTop, LightLabel());
        DrawAt(img, bold, "Name", 82 + ox, capTop, LightLabel());
        DrawAt(img, bold, "Level", 203 + ox - MeasureInk(bold, "Level") / 2, capTop, LightLabel());
        DrawAt(img, bold, "Score", 281 + ox - MeasureInk(bold, "Score"), capTop, LightLabel());
    }
    Trophy(img, 340, 230, 1.2);
    Bay(img, 45, 514, 254, 40);  // the two list tabs share one bay
    Bay(img, 565, 514, 131, 40);
    Bay(img, 335, 514, 131, 40);  // statistics, under the trophy
    Save(env.Path("forms/hallfame.bmp"), img);
}

void FinalPanel(const Env& env) {
    // Sits at (40, 110) of the final window: its ground continues the window's parchment.
    Image img(555, 239);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) img.Set(x, y, WindowInterior(x + 40, y + 110));
    Trophy(img, 40, 50, 1.15);
    Trophy(img, 400, 50, 1.15);
    Face serif(env.Font("DejaVuSerif-Bold.ttf"));
    serif.SetSize(22);
    DrawCentred(img, serif, "Final Score", 277.5, 80, {Rgb{30, 84, 100}, Rgb{16, 36, 46}, 1, {}, 0, 0, 0});
    // Laurel rules round the score line (the score is drawn at y 118..146 of this picture).
    const Bevel gold{pal::kOutline, pal::kGoldLight, pal::kGoldDark, Rgb{255, 226, 140}, pal::kGoldDark};
    for (int y : {104, 158}) DrawBevelShape(img, 177, y, Line(201, 6, {3, 3}, {198, 3}, 3), gold);
    Save(env.Path("forms/final.bmp"), img);
}

// The game's icon at any size: a letter tile on the play screen's colours.
Image Icon(const Env& env, int size) {
    Image img(size, size, kMagenta, 0);
    const double s = size / 64.0;
    const Bevel frame{pal::kOutline, pal::kGoldLight, pal::kGoldDark, pal::kTeal, pal::kNavy};
    DrawBevelShape(img, 0, 0, RoundRect(size, size, 12 * s), frame);
    const int t = static_cast<int>(40 * s), o = (size - t) / 2;
    const Bevel ivory{{60, 42, 22}, {255, 250, 236}, {160, 134, 92}, {250, 242, 218}, {222, 204, 160}};
    DrawBevelShape(img, o, o, RoundRect(t, t, 6 * s), ivory);
    Face face(env.Font("DejaVuSerif-Bold.ttf"));
    face.SetSize(30 * s);
    DrawCentred(img, face, "K", size / 2.0, size / 2.0, {pal::kInk, {}, 0, {}, 0, 0, 0});
    return img;
}

}  // namespace

void BuildBackdrops(const Env& env) {
    Splash(env);
    Menu(env);
    Game(env);
    HallOfFame(env);
    FinalPanel(env);
    Save(env.Path("icon.bmp"), Icon(env, 64));
    Save(env.Path("icon256.bmp"), Icon(env, 256));
}

void BuildDesktopIcons(const Env& env, const std::vector<int>& sizes) {
    for (int size : sizes) {
        const std::string path = env.out + "/desktop/icons/" + std::to_string(size) + ".png";
        if (!WritePng(path, Icon(env, size))) throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace imagegen
