// Decorations shared by the backdrops and help pages: panel frames, big tiles.
#include <cctype>
#include <cmath>
#include <string>

#include "palette.h"
#include "sheets.h"

namespace imagegen {

// Draws a drop shadow and then a border band of the given width outside the w by h area. The area
// itself is left for the caller to fill.
void PanelFrame(Image& img, int x, int y, int w, int h, int border) {
    // Soft shadow down and to the right: light from the upper left.
    for (int k = 1; k <= 6; ++k) {
        // Six copies at 7% black, offset 1 to 6 pixels, overlap most near the frame. This makes
        // the shadow darkest close to it and fade outward.
        const Mask sh = RoundRect(w + 2 * border, h + 2 * border, border);
        Paint(img, sh, x - border + k, y - border + k, Rgb{0, 0, 0}, 0.07);
    }
    for (int j = -border; j < h + border; ++j)
        for (int i = -border; i < w + border; ++i) {
            if (i >= 0 && j >= 0 && i < w && j < h) continue;
            int d = 0;
            // d is the depth into the band from its outer edge. With border 8, depths 0 and 7 are
            // outline, 1 is light gold, 6 is dark gold, and 2 to 5 are gold scaled by kLight for
            // the side index.
            const int side = NearestSide(i + border, j + border, w + 2 * border, h + 2 * border, d);
            static constexpr double kLight[4] = {1.1, 1.04, 0.84, 0.76};
            Rgb c = d == 0 || d == border - 1 ? pal::kOutline
                    : d == 1                  ? pal::kGoldLight
                    : d == border - 2         ? pal::kGoldDark
                                              : pal::kGold;
            if (d > 0 && d < border - 1) c = Shade(c, kLight[side]);
            img.Set(x + i, y + j, c);
        }
}

void BigTiles(Image& img, const Env& env, const std::string& word, double cx, int y, int size, int gap) {
    Face face(env.Font("DejaVuSerif-Bold.ttf"));
    face.SetSize(size * 0.62);
    const int n = static_cast<int>(word.size());
    // The row is centred on cx. For "korvane" with size 78 and gap 8, the total is 7 × 78 + 6 × 8
    // = 594, so the first tile starts at 400 − 297 = 103.
    const double total = n * size + (n - 1) * gap;
    const Bevel ivory{{60, 42, 22}, {255, 250, 236}, {160, 134, 92}, {250, 242, 218}, {222, 204, 160}};
    const Mask shape = RoundRect(size, size, size / 7.0);
    for (int i = 0; i < n; ++i) {
        const int x = static_cast<int>(std::lround(cx - total / 2 + i * (size + gap)));
        // Shadow first, then the tile, then its letter.
        Paint(img, shape, x + size / 14, y + size / 14, Rgb{0, 0, 0}, 0.45);
        DrawBevelShape(img, x, y, shape, ivory);
        DrawBevelShape(img, x + 2, y + 2, Pad(RoundRect(size - 4, size - 4, size / 8.0), 0, 0, 0, 0),
                       {{200, 180, 140}, {255, 250, 236}, {190, 168, 124}, {248, 240, 214}, {228, 212, 172}});
        // The cast to unsigned char keeps toupper defined for bytes above 127.
        const std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[i]))));
        DrawCentred(img, face, letter, x + size / 2.0, y + size / 2.0, {pal::kInk, {}, 0, {}, 0, 0, 0});
    }
}

}  // namespace imagegen
