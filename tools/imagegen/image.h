// Pixel buffers, coverage masks and the few drawing primitives every picture is built from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace imagegen {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kMagenta{255, 0, 255};

// Linear mix: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// Scales brightness: f < 1 darkens, f > 1 lightens toward white.
Rgb Shade(Rgb c, double f);

// Grey-level coverage, 0..1, used for shapes and text before they are painted.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> v;
    Mask() = default;
    Mask(int width, int height) : w(width), h(height), v(static_cast<size_t>(width) * height, 0.f) {}
    float At(int x, int y) const {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : v[static_cast<size_t>(y) * w + x];
    }
    float& Ref(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
};

// RGB plus opacity. Opacity only matters for sheets with a key colour: it is cut at 50% when written.
struct Image {
    int w = 0, h = 0;
    std::vector<Rgb> px;
    std::vector<uint8_t> alpha;
    Image() = default;
    Image(int width, int height, Rgb fill = {}, uint8_t a = 255);
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Rgb Get(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    uint8_t A(int x, int y) const { return alpha[static_cast<size_t>(y) * w + x]; }
    void Set(int x, int y, Rgb c, uint8_t a = 255);
    // Porter-Duff "over" with coverage t.
    void Blend(int x, int y, Rgb c, double t);
};

void FillRect(Image& img, int x, int y, int w, int h, Rgb c);
void ClearRect(Image& img, int x, int y, int w, int h);
// Vertical gradient from top to bottom colour.
void GradientRect(Image& img, int x, int y, int w, int h, Rgb top, Rgb bottom);
// Paints a mask whose (0, 0) lands on (x, y).
void Paint(Image& img, const Mask& m, int x, int y, Rgb c, double opacity = 1.0);
// Paints a mask with a vertical gradient over its own height.
void PaintGradient(Image& img, const Mask& m, int x, int y, Rgb top, Rgb bottom);
// Copies a rectangle of src (colour and opacity) onto dst.
void Blit(Image& dst, int dx, int dy, const Image& src, int sx, int sy, int w, int h);
// Copies only the opaque pixels of src (opacity >= 50%).
void BlitOver(Image& dst, int dx, int dy, const Image& src, int sx, int sy, int w, int h);

// Shapes, antialiased by 4 x 4 supersampling.
Mask RoundRect(int w, int h, double radius);
Mask Ellipse(int w, int h);
struct Pt {
    double x, y;
};
Mask Polygon(int w, int h, const std::vector<Pt>& pts);
Mask Line(int w, int h, Pt a, Pt b, double width);

// Mask algebra.
Mask Dilate(const Mask& m, int radius);  // grows by a disc of radius
Mask Shift(const Mask& m, int dx, int dy);
Mask Subtract(const Mask& a, const Mask& b);  // a * (1 - b)
Mask Pad(const Mask& m, int left, int top, int right, int bottom);

// A raised, lit-from-top-left body: dark outline, light upper-left rim, dark lower-right rim and a
// gradient face. The common look of tiles, buttons and knobs.
struct Bevel {
    Rgb outline, light, dark, faceTop, faceBottom;
};
// The face's middle colour, halfway down its gradient.
constexpr Rgb FaceMiddle(const Bevel& b) {
    return {static_cast<uint8_t>((b.faceTop.r + b.faceBottom.r + 1) / 2),
            static_cast<uint8_t>((b.faceTop.g + b.faceBottom.g + 1) / 2),
            static_cast<uint8_t>((b.faceTop.b + b.faceBottom.b + 1) / 2)};
}
void DrawBevelShape(Image& img, int x, int y, const Mask& shape, const Bevel& b);
// Sunken version: the rims swap sides.
void DrawSunkenShape(Image& img, int x, int y, const Mask& shape, const Bevel& b);

// Deterministic value noise in 0..1, tiling with the given period.
double TileNoise(double x, double y, int period, uint32_t seed);

// 24-bit bottom-up BMP. Pixels under 50% opacity become the key colour; opaque pixels that happen to
// equal the key are nudged by one step so they stay opaque in the game.
bool WriteBmp(const std::string& path, const Image& img, Rgb key = kMagenta);
// 32-bit PNG keeping the opacity as it is.
bool WritePng(const std::string& path, const Image& img);

}  // namespace imagegen
