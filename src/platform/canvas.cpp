/*
 * Implements the canvas: rectangle arithmetic in 64 bits, pixel storage, loading a BMP through SDL
 * once its header has passed a size check, single pixels and fills, and the blits. The blits clip
 * both canvases, pick a raster operation once per call and convert between colour and monochrome
 * pixels on the way. Every drawing call ends in MarkChanged, which records the area only while
 * tracking is on; ChangedAreas merges those areas into at most four rectangles, and TakeChanges
 * clips them to the canvas and starts afresh.
 */
#include "platform/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "base/little_endian.h"

namespace platform {

namespace {

// Edges are summed in 64 bits so rectangles near the int limits cannot wrap; sizes saturate.
std::int64_t End(int start, int length) { return std::int64_t{start} + length; }
// From INT_MIN to INT_MAX the span is 2^32 - 1, which saturates to INT_MAX.
int Span(std::int64_t from, std::int64_t to) {
    return static_cast<int>(std::min<std::int64_t>(to - from, std::numeric_limits<int>::max()));
}

}  // namespace

// Empty sides are returned at once so that a zero-sized rectangle at (0, 0) does not drag the
// union to the origin.
Rect Rect::Union(const Rect& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    const std::int64_t right = std::max(End(x, w), End(other.x, other.w));
    const std::int64_t bottom = std::max(End(y, h), End(other.y, other.h));
    return {left, top, Span(left, right), Span(top, bottom)};
}

Rect Rect::Intersect(const Rect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const std::int64_t right = std::min(End(x, w), End(other.x, other.w));
    const std::int64_t bottom = std::min(End(y, h), End(other.y, other.h));
    // Edge to edge counts as no overlap: {0,0,10,10} and {10,0,5,5} give right 10 and left 10, so
    // an empty rectangle.
    if (right <= left || bottom <= top) return {};
    return {left, top, Span(left, right), Span(top, bottom)};
}

// Free comes first, so a refused size leaves the canvas empty; the pixels are sized but left
// unwritten, and the whole area is marked changed.
bool Canvas::Allocate(int width, int height, bool monochrome) {
    Free();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    width_ = width;
    height_ = height;
    monochrome_ = monochrome;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    MarkChanged({0, 0, width_, height_});
    return true;
}

bool Canvas::Create(int width, int height, bool monochrome, Pixel fill) {
    if (!Allocate(width, height, monochrome)) return false;
    // On a monochrome canvas any fill but black becomes white.
    if (monochrome) fill = fill == kBlack ? kBlack : kWhite;
    // The mask keeps pixels in the 0x00RRGGBB form whatever the top byte of fill.
    std::fill(pixels_.begin(), pixels_.end(), fill & 0xFFFFFFu);
    return true;
}

bool Canvas::CopyPixels(const Canvas& picture) {
    // Copying onto itself would Free the pixels before reading them, so it only reports whether
    // there is anything.
    if (&picture == this) return !IsEmpty();
    if (!Allocate(picture.width_, picture.height_, picture.monochrome_)) return false;
    std::copy(picture.pixels_.begin(), picture.pixels_.end(), pixels_.begin());
    return true;
}

namespace {

// A run-length pair of two bytes paints at most 255 pixels; a file promising more is refused before it
// can make a huge picture out of a few bytes.
constexpr std::int64_t kMaxRlePixelsPerByte = 128;

// Checks the header against the file's size before SDL allocates anything, so absurd sizes are refused
// cheaply. Zero expected sides accept any size.
bool PlausibleBmpHeader(const std::filesystem::path& path, int expectedWidth, int expectedHeight) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
    if (ec) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char header[34] = {};
    const std::size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    if (got < sizeof header || header[0] != 'B' || header[1] != 'M') return false;
    auto le32 = [&](int at) { return static_cast<std::int32_t>(base::ReadLe32(header + at)); };
    const std::int64_t dataOffset = base::ReadLe32(header + 10);
    const std::int32_t headerSize = le32(14);
    if (headerSize < 40) return false;  // only the common Windows headers
    const std::int64_t width = le32(18);
    const std::int32_t height = le32(22);
    const int bits = base::ReadLe16(header + 28);
    const std::uint32_t compression = base::ReadLe32(header + 30);
    // A negative height marks rows stored top-down; only its size is checked.
    const std::int64_t absHeight = height < 0 ? -static_cast<std::int64_t>(height) : height;
    if (width <= 0 || width > Canvas::kMaxSide || absHeight <= 0 || absHeight > Canvas::kMaxSide)
        return false;
    if (!(bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32)) return false;
    if ((expectedWidth > 0 && width != expectedWidth) || (expectedHeight > 0 && absHeight != expectedHeight))
        return false;
    const std::int64_t pixelBytes = static_cast<std::int64_t>(fileSize) - dataOffset;
    if (pixelBytes <= 0) return false;
    // Run-length files are checked against the most pixels their bytes could paint: 1000 x 1000
    // needs at least 7813 bytes.
    if (compression == 1 || compression == 2) return width * absHeight <= pixelBytes * kMaxRlePixelsPerByte;
    // Rows are padded to whole 32-bit words: 10 pixels at 24 bits take 30 bytes, rounded to 32.
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    return rowBytes * absHeight <= pixelBytes;
}

}  // namespace

bool Canvas::LoadBmp(const std::filesystem::path& path, int expectedWidth, int expectedHeight) {
    Free();
    if (!PlausibleBmpHeader(path, expectedWidth, expectedHeight)) return false;
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return false;
    // RGB888 pixels are 32 bits wide with an unused top byte, which the copy below masks off.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    bool ok = Allocate(rgb->w, rgb->h, false);
    if (ok && SDL_LockSurface(rgb) == 0) {
        for (int y = 0; y < height_; ++y) {
            // Rows are stepped by the surface's pitch, which may exceed width times four.
            const auto* src = reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(rgb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * rgb->pitch);
            std::transform(src, src + width_, pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_,
                           [](Pixel p) { return p & 0xFFFFFFu; });
        }
        SDL_UnlockSurface(rgb);
    } else {
        // A failed Allocate or lock leaves the canvas empty rather than half loaded.
        Free();
        ok = false;
    }
    SDL_FreeSurface(rgb);
    return ok;
}

void Canvas::Free() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
    monochrome_ = false;
    // Free also restores the default colours, so a canvas that is allocated again starts with
    // white back and black text.
    backColor_ = kWhite;
    textColor_ = kBlack;
}

Pixel Canvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Canvas::SetPixel(int x, int y, Pixel color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Monochrome canvases store only black or white; any other colour becomes white.
    if (monochrome_) color = color == kBlack ? kBlack : kWhite;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color & 0xFFFFFFu;
    MarkChanged({x, y, 1, 1});
}

void Canvas::Fill(const Rect& area, Pixel color) {
    // The fill is clipped to the canvas first, so the row loop below never leaves the pixel
    // storage.
    const Rect r = area.Intersect({0, 0, width_, height_});
    if (r.Empty()) return;
    if (monochrome_) color = color == kBlack ? kBlack : kWhite;
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::fill(row + r.x, row + r.x + r.w, color & 0xFFFFFFu);
    }
    MarkChanged(r);
}

// Implements the two kind-changing rules of canvas.h: mono black becomes this canvas's text
// colour, any other mono pixel its back colour; a colour pixel equal to the source's back colour
// becomes white, any other black.
Pixel Canvas::Convert(Pixel source, const Canvas& src) const {
    if (src.monochrome_ && !monochrome_) return source == kBlack ? textColor_ : backColor_;
    if (!src.monochrome_ && monochrome_) return source == src.backColor_ ? kWhite : kBlack;
    return source;
}

namespace {

// Resolved at compile time, so each raster operation gets an inner loop of its own.
template <Rop R>
inline Pixel Combine(Pixel s, Pixel d) {
    if constexpr (R == Rop::Copy) return s;
    if constexpr (R == Rop::Paint) return s | d;
    if constexpr (R == Rop::And) return s & d;
    if constexpr (R == Rop::Invert) return s ^ d;
}

template <Rop R, typename Source>
void BlitRows(Pixel* dst, int dstStride, int w, int h, Source&& sourceAt) {
    for (int y = 0; y < h; ++y) {
        Pixel* out = dst + static_cast<std::ptrdiff_t>(y) * dstStride;
        for (int x = 0; x < w; ++x) out[x] = Combine<R>(sourceAt(x, y), out[x]);
    }
}

// The switch runs once per blit instead of once per pixel.
template <typename Source>
void BlitWith(Rop rop, Pixel* dst, int dstStride, int w, int h, Source&& sourceAt) {
    switch (rop) {
        case Rop::Copy:
            BlitRows<Rop::Copy>(dst, dstStride, w, h, sourceAt);
            break;
        case Rop::Paint:
            BlitRows<Rop::Paint>(dst, dstStride, w, h, sourceAt);
            break;
        case Rop::And:
            BlitRows<Rop::And>(dst, dstStride, w, h, sourceAt);
            break;
        case Rop::Invert:
            BlitRows<Rop::Invert>(dst, dstStride, w, h, sourceAt);
            break;
    }
}

}  // namespace

void Canvas::Blit(int dx, int dy, int w, int h, const Canvas& src, int sx, int sy, Rop rop) {
    if (IsEmpty() || src.IsEmpty()) return;
    // Overlapping blits within one canvas go through a temporary copy of the source area so that
    // no pixel is read after it was overwritten; a size Create refuses, such as a side above
    // kMaxSide, draws nothing.
    if (&src == this) {
        Canvas copy;
        if (!copy.Create(w, h, monochrome_)) return;
        copy.Blit(0, 0, w, h, *this, sx, sy);
        Blit(dx, dy, w, h, copy, 0, 0, rop);
        return;
    }
    // Clip against the source, then the destination, moving both origins together. The sums are taken in
    // 64 bits: sizes and positions near the int limits must clip, not wrap.
    std::int64_t x0 = sx, y0 = sy, x1 = dx, y1 = dy, cw = w, ch = h;
    // Moves the start inside, shifting the other origin by the same amount: sx -3, dx 5, w 10
    // become sx 0, dx 8, w 7, then w is capped to what fits before the limit.
    auto clip = [](std::int64_t& start, std::int64_t& otherStart, std::int64_t& length, int limit) {
        if (start < 0) {
            length += start;
            otherStart -= start;
            start = 0;
        }
        length = std::min<std::int64_t>(length, limit - start);
    };
    clip(x0, x1, cw, src.width_);
    clip(y0, y1, ch, src.height_);
    // The destination is clipped second, and its clipping moves the source origin in turn.
    clip(x1, x0, cw, width_);
    clip(y1, y0, ch, height_);
    if (cw <= 0 || ch <= 0) return;
    // Now every value lies inside one of the two canvases.
    sx = static_cast<int>(x0);
    sy = static_cast<int>(y0);
    dx = static_cast<int>(x1);
    dy = static_cast<int>(y1);
    w = static_cast<int>(cw);
    h = static_cast<int>(ch);

    const bool sameKind = src.monochrome_ == monochrome_;
    const Pixel* srcBase = src.pixels_.data() + static_cast<std::ptrdiff_t>(sy) * src.width_ + sx;
    Pixel* dstBase = pixels_.data() + static_cast<std::ptrdiff_t>(dy) * width_ + dx;
    const int srcStride = src.width_;
    // Only same-kind copies can move raw memory; every other case combines or converts pixel by
    // pixel.
    if (sameKind && rop == Rop::Copy) {
        // Plain copies are whole rows of memory: narrow columns down a tall picture (the transitions)
        // cost a call per row instead of a store per pixel.
        for (int y = 0; y < h; ++y)
            std::copy_n(srcBase + static_cast<std::ptrdiff_t>(y) * srcStride, w,
                        dstBase + static_cast<std::ptrdiff_t>(y) * width_);
    } else if (sameKind) {
        BlitWith(rop, dstBase, width_, w, h,
                 [&](int x, int y) { return srcBase[static_cast<std::ptrdiff_t>(y) * srcStride + x]; });
    } else {
        BlitWith(rop, dstBase, width_, w, h, [&](int x, int y) {
            return Convert(srcBase[static_cast<std::ptrdiff_t>(y) * srcStride + x], src);
        });
    }
    MarkChanged({dx, dy, w, h});
}

void Canvas::CopyColumns(std::span<const ColumnSpan> spans) {
    struct Run {
        const Pixel* src;  // the first row's first source pixel
        int srcStride;
        int dx, width;
        bool spread;
    };
    std::vector<Run> runs;
    runs.reserve(spans.size());
    for (const ColumnSpan& span : spans) {
        const Canvas& src = *span.src;
        // Spans from a canvas of another height, from this canvas or involving a monochrome canvas
        // are skipped without drawing.
        if (IsEmpty() || &src == this || src.height_ != height_ || src.monochrome_ || monochrome_) continue;
        // Clipped like Blit, in 64 bits; a spread column only moves its target.
        std::int64_t dx = span.dx, sx = span.sx, width = span.width;
        if (dx < 0) {
            width += dx;
            // A spread span repeats one source column, so cutting its left edge moves only the
            // target.
            if (!span.spread) sx -= dx;
            dx = 0;
        }
        if (!span.spread && sx < 0) {
            width += sx;
            dx -= sx;
            sx = 0;
        }
        width = std::min<std::int64_t>(width, width_ - dx);
        if (!span.spread) width = std::min<std::int64_t>(width, src.width_ - sx);
        // A spread column is read on every row without clipping, so it must lie inside the source.
        if (width <= 0 || (span.spread && (sx < 0 || sx >= src.width_))) continue;
        runs.push_back({src.pixels_.data() + sx, src.width_, static_cast<int>(dx), static_cast<int>(width),
                        span.spread});
    }
    // Spans are written in their order on each row, so where two overlap the later one wins.
    for (int y = 0; y < height_; ++y) {
        Pixel* row = pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_;
        for (const Run& run : runs) {
            const Pixel* from = run.src + static_cast<std::ptrdiff_t>(y) * run.srcStride;
            if (run.spread)
                std::fill_n(row + run.dx, run.width, *from);
            else
                std::copy_n(from, run.width, row + run.dx);
        }
    }
    for (const Run& run : runs) MarkChanged({run.dx, 0, run.width, height_});
}

void Canvas::StretchBlit(int dx, int dy, int dw, int dh, const Canvas& src, int sx, int sy, int sw, int sh,
                         Rop rop) {
    if (IsEmpty() || src.IsEmpty() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    // Equal sizes take the plain blit, which has the clipping, conversion and memory-copy path.
    if (dw == sw && dh == sh) {
        Blit(dx, dy, dw, dh, src, sx, sy, rop);
        return;
    }
    const Rect target = Rect{dx, dy, dw, dh}.Intersect({0, 0, width_, height_});
    if (target.Empty()) return;
    const Canvas* from = &src;
    Canvas copy;
    // Scaling from this canvas reads through a copy, since a scaled read can reach pixels already
    // written.
    if (&src == this) {
        copy = src;
        from = &copy;
    }
    Pixel* dstBase = pixels_.data() + static_cast<std::ptrdiff_t>(target.y) * width_ + target.x;
    BlitWith(rop, dstBase, width_, target.w, target.h, [&](int x, int y) {
        // Nearest pixel by integer division: with dw 20 and sw 10, target column 7 reads source
        // column 3; target.x - dx keeps the mapping right after the target was clipped.
        const int px = sx + static_cast<int>((static_cast<std::int64_t>(target.x - dx + x) * sw) / dw);
        const int py = sy + static_cast<int>((static_cast<std::int64_t>(target.y - dy + y) * sh) / dh);
        // Source coordinates outside src read black instead of being clipped.
        if (px < 0 || py < 0 || px >= from->width_ || py >= from->height_) return Pixel{kBlack};
        return Convert(from->pixels_[static_cast<std::size_t>(py) * from->width_ + px], *from);
    });
    MarkChanged(target);
}

namespace {

std::int64_t AreaOf(const Rect& r) { return r.Empty() ? 0 : std::int64_t{r.w} * r.h; }

// Overlapping or edge to edge: one rectangle covers both with nothing more.
bool Touch(const Rect& a, const Rect& b) {
    // The comparisons use >=, so rectangles sharing an edge count as touching and merge without
    // gaining any area.
    return End(a.x, a.w) >= b.x && End(b.x, b.w) >= a.x && End(a.y, a.h) >= b.y && End(b.y, b.h) >= a.y;
}

}  // namespace

void ChangedAreas::Add(const Rect& area) {
    if (area.Empty()) return;
    Rect merged = area;
    // Whatever the new area touches joins it; the grown area may then touch more.
    for (int i = 0; i < count;) {
        if (Touch(areas[i], merged)) {
            merged = merged.Union(areas[i]);
            areas[i] = areas[--count];
            // The grown area may now touch rectangles already passed, so the scan starts over;
            // removal moves the last entry into the freed slot.
            i = 0;
        } else {
            ++i;
        }
    }
    if (count < kMax) {
        areas[count++] = merged;
        return;
    }
    // With every slot taken, the new area joins the rectangle it enlarges least, and the result is
    // added again because it may now touch others.
    int best = 0;
    std::int64_t bestGrowth = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < count; ++i) {
        const std::int64_t growth = AreaOf(areas[i].Union(merged)) - AreaOf(areas[i]);
        if (growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    const Rect grown = areas[best].Union(merged);
    areas[best] = areas[--count];
    Add(grown);
}

void Canvas::MarkChanged(const Rect& area) {
    if (tracking_) changed_.Add(area);
}

ChangedAreas Canvas::TakeChanges() {
    ChangedAreas inside;
    // Each area is clipped to the canvas, and Add drops the ones that come out empty.
    for (const Rect& r : changed_) inside.Add(r.Intersect({0, 0, width_, height_}));
    changed_ = {};
    return inside;
}

}  // namespace platform
