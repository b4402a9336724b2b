/*
 * Implements the drawing primitives behind every picture. Shapes are coverage masks made by
 * testing 4 x 4 sample points per pixel against an inside test, then combined by mask algebra and
 * painted onto an Image with an "over" blend that keeps per-pixel opacity. Bevelled bodies come
 * from eroding a shape twice into an outline, a rim ring and a face, with shifted subtractions
 * picking the lit and shadowed rims. Masks read as zero outside their bounds and Image writes
 * outside their bounds are dropped, so shapes may hang off the canvas. WriteBmp flattens opacity
 * into a key colour when the image is saved.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace imagegen {

namespace {

// Rounds, then saturates, so overshoot from mixing or shading stays in range: 255.6 gives 255 and
// -0.4 gives 0.
uint8_t Clamp8(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

constexpr int kSub = 4;  // supersampling per axis

// Coverage is the share of 16 sample points, at sub-pixel centres x + 0.125, 0.375, 0.625 and
// 0.875, that fall inside; 8 hits give 0.5.
template <typename Inside>
Mask Supersample(int w, int h, Inside inside) {
    Mask m(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    if (inside(x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub)) ++hits;
                }
            }
            m.Ref(x, y) = static_cast<float>(hits) / (kSub * kSub);
        }
    }
    return m;
}

// Integer mixing of seed, x and y, followed by xor-shift and multiply rounds; the same inputs
// always give the same value.
uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

}  // namespace

// A t outside 0..1 extrapolates, and each channel is then clamped.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t)};
}

// Above 1, f - 1 is the share of white: 1.5 is halfway to white, and 2 or more gives white.
Rgb Shade(Rgb c, double f) {
    if (f <= 1.0) return {Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f)};
    return Mix(c, kWhite, f - 1.0);
}

// The pixel count is computed in size_t so a large width times height is not done in int.
Image::Image(int width, int height, Rgb fill, uint8_t a)
    : w(width),
      h(height),
      px(static_cast<size_t>(width) * height, fill),
      alpha(static_cast<size_t>(width) * height, a) {}

// A write outside the image is ignored.
void Image::Set(int x, int y, Rgb c, uint8_t a) {
    if (!Inside(x, y)) return;
    px[static_cast<size_t>(y) * w + x] = c;
    alpha[static_cast<size_t>(y) * w + x] = a;
}

// Over a transparent pixel with t = 0.5: oa = 0.5 and k = 1, so the colour becomes c and alpha
// 128. Over an opaque pixel, oa = 1 and k = t, a plain mix.
void Image::Blend(int x, int y, Rgb c, double t) {
    if (!Inside(x, y) || t <= 0) return;
    t = std::min(t, 1.0);
    const size_t i = static_cast<size_t>(y) * w + x;
    const double da = alpha[i] / 255.0;
    const double oa = t + da * (1 - t);
    if (oa <= 0) return;
    // Colour weighted by coverage so a glyph edge over nothing keeps its own colour.
    const double k = t / oa;
    px[i] = Mix(px[i], c, k);
    alpha[i] = Clamp8(oa * 255);
}

void FillRect(Image& img, int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) img.Set(i, j, c);
}

// Black at zero opacity, so WriteBmp turns these pixels into the key colour.
void ClearRect(Image& img, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) img.Set(i, j, {}, 0);
}

// The first row is top and the last is bottom; a one-row rectangle gets top.
void GradientRect(Image& img, int x, int y, int w, int h, Rgb top, Rgb bottom) {
    for (int j = 0; j < h; ++j) {
        const Rgb c = Mix(top, bottom, h > 1 ? static_cast<double>(j) / (h - 1) : 0.0);
        for (int i = 0; i < w; ++i) img.Set(x + i, y + j, c);
    }
}

void Paint(Image& img, const Mask& m, int x, int y, Rgb c, double opacity) {
    for (int j = 0; j < m.h; ++j)
        for (int i = 0; i < m.w; ++i) img.Blend(x + i, y + j, c, m.At(i, j) * opacity);
}

void PaintGradient(Image& img, const Mask& m, int x, int y, Rgb top, Rgb bottom) {
    for (int j = 0; j < m.h; ++j) {
        const Rgb c = Mix(top, bottom, m.h > 1 ? static_cast<double>(j) / (m.h - 1) : 0.0);
        for (int i = 0; i < m.w; ++i) img.Blend(x + i, y + j, c, m.At(i, j));
    }
}

// Replaces colour and opacity without blending. Source points outside src are skipped, and the
// destination is clipped by Set.
void Blit(Image& dst, int dx, int dy, const Image& src, int sx, int sy, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (src.Inside(sx + i, sy + j))
                dst.Set(dx + i, dy + j, src.Get(sx + i, sy + j), src.A(sx + i, sy + j));
}

// Uses the same 50% cut as WriteBmp; the copied pixels become fully opaque.
void BlitOver(Image& dst, int dx, int dy, const Image& src, int sx, int sy, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (src.Inside(sx + i, sy + j) && src.A(sx + i, sy + j) >= 128)
                dst.Set(dx + i, dy + j, src.Get(sx + i, sy + j));
}

// A point is inside when it lies within r of the inner rectangle inset by r; points in the middle
// clamp to themselves. std::clamp needs r no larger than half of w and of h.
Mask RoundRect(int w, int h, double r) {
    return Supersample(w, h, [&](double x, double y) {
        const double cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    });
}

Mask Ellipse(int w, int h) {
    return Supersample(w, h, [&](double x, double y) {
        const double nx = (x - w / 2.0) / (w / 2.0), ny = (y - h / 2.0) / (h / 2.0);
        return nx * nx + ny * ny <= 1.0;
    });
}

// Even-odd crossing test in mask pixel coordinates, so the overlaps of a self-crossing outline
// come out as holes.
Mask Polygon(int w, int h, const std::vector<Pt>& pts) {
    return Supersample(w, h, [&](double x, double y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        }
        return in;
    });
}

// A capsule: the distance to the segment, with t clamped to 0..1, is compared with half of width.
// A zero-length line gives a disc around a.
Mask Line(int w, int h, Pt a, Pt b, double width) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    return Supersample(w, h, [&](double x, double y) {
        double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double px = a.x + t * dx - x, py = a.y + t * dy - y;
        return px * px + py * py <= width * width / 4;
    });
}

// Uses the disc test i*i + j*j <= r*r + r, so radius 1 takes the whole 3 x 3 block. The output
// keeps the input size, so growth past the edge is lost.
Mask Dilate(const Mask& m, int radius) {
    Mask out(m.w, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float best = 0;
            for (int j = -radius; j <= radius; ++j)
                for (int i = -radius; i <= radius; ++i)
                    if (i * i + j * j <= radius * radius + radius) best = std::max(best, m.At(x + i, y + j));
            out.Ref(x, y) = best;
        }
    return out;
}

// Content moves by (dx, dy), and the cells it leaves are filled with 0.
Mask Shift(const Mask& m, int dx, int dy) {
    Mask out(m.w, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) out.Ref(x, y) = m.At(x - dx, y - dy);
    return out;
}

Mask Subtract(const Mask& a, const Mask& b) {
    Mask out(a.w, a.h);
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) out.Ref(x, y) = a.At(x, y) * (1.f - b.At(x, y));
    return out;
}

// Enlarges the canvas and offsets the content, giving Dilate or Shift room to grow.
Mask Pad(const Mask& m, int left, int top, int right, int bottom) {
    Mask out(m.w + left + right, m.h + top + bottom);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) out.Ref(x + left, y + top) = m.At(x, y);
    return out;
}

namespace {

// Shrinks a shape by one pixel: the inner part of an outline.
Mask Erode1(const Mask& m) {
    // Minimum over the pixel and its four neighbours; pixels on the mask border erode because At
    // reads 0 outside.
    Mask out(m.w, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            out.Ref(x, y) =
                std::min({m.At(x, y), m.At(x - 1, y), m.At(x + 1, y), m.At(x, y - 1), m.At(x, y + 1)});
    return out;
}

// Each layer covers the previous one: the full shape in the outline colour, then the ring one
// pixel in, then the face two pixels in. What is left is a 1-px outline, a 1-px rim and the face.
void DrawLitShape(Image& img, int x, int y, const Mask& shape, const Bevel& b, bool sunken) {
    Paint(img, shape, x, y, b.outline);
    const Mask inner = Erode1(shape);
    const Mask face = Erode1(inner);
    // Rims: what of the inner ring faces up-left or down-right.
    const Mask upLeft = Subtract(inner, Shift(inner, 1, 1));
    const Mask downRight = Subtract(inner, Shift(inner, -1, -1));
    // The mid colour first, for ring pixels that face neither way, such as the top-right corner.
    Paint(img, inner, x, y, Mix(b.light, b.dark, 0.5));
    Paint(img, upLeft, x, y, sunken ? b.dark : b.light);
    Paint(img, downRight, x, y, sunken ? b.light : b.dark);
    PaintGradient(img, face, x, y, b.faceTop, b.faceBottom);
}

}  // namespace

void DrawBevelShape(Image& img, int x, int y, const Mask& shape, const Bevel& b) {
    DrawLitShape(img, x, y, shape, b, false);
}

void DrawSunkenShape(Image& img, int x, int y, const Mask& shape, const Bevel& b) {
    DrawLitShape(img, x, y, shape, b, true);
}

// Lattice values wrap with period, so the noise repeats every period units; period must be
// positive.
double TileNoise(double x, double y, int period, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto v = [&](int i, int j) {
        i = ((i % period) + period) % period;
        j = ((j % period) + period) % period;
        return (Hash(i, j, seed) & 0xFFFF) / 65535.0;
    };
    // Smoothstep 3f^2 - 2f^3 eases the bilinear blend: f = 0.25 gives 0.15625 and f = 0.5 gives
    // 0.5.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * sx;
    const double b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

bool WriteBmp(const std::string& path, const Image& img, Rgb key) {
    // std::filesystem throws if the folder cannot be made; only open, write and close failures
    // return false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Rows are padded to a multiple of 4 bytes: width 509 needs 1527 bytes per row and is stored
    // as 1528.
    const int stride = (img.w * 3 + 3) & ~3;
    const uint32_t dataSize = static_cast<uint32_t>(stride * img.h);
    // 54 bytes: the 14-byte file header plus the 40-byte info header; the unwritten fields stay
    // zero.
    std::vector<uint8_t> out(54 + dataSize, 0);
    auto put16 = [&](size_t at, uint32_t v) {
        out[at] = static_cast<uint8_t>(v);
        out[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    auto put32 = [&](size_t at, uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, 54 + dataSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(img.w));
    put32(22, static_cast<uint32_t>(img.h));
    put16(26, 1);
    put16(28, 24);
    put32(34, dataSize);
    // 2835 pixels per metre, about 72 dpi.
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < img.h; ++y) {
        // BMP rows are stored bottom-up, so image row y goes to file row h - 1 - y.
        uint8_t* row = out.data() + 54 + static_cast<size_t>(img.h - 1 - y) * stride;
        for (int x = 0; x < img.w; ++x) {
            Rgb c = img.Get(x, y);
            // Below 50% opacity the pixel becomes the key. An opaque pixel equal to the key has
            // its green moved one step, so magenta (255, 0, 255) is written as (255, 1, 255).
            if (img.A(x, y) < 128) {
                c = key;
            } else if (c == key) {
                c.g = static_cast<uint8_t>(c.g == 0 ? 1 : c.g - 1);
            }
            // Bytes are stored in blue, green, red order.
            row[x * 3] = c.b;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.r;
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace imagegen
