#pragma once
// Off-screen pictures and the raster operations the drawing code relies on.
// A colour canvas holds 0x00RRGGBB pixels. A monochrome canvas holds only white (bit 1) or black (bit 0),
// stored the same way so that blits between the two kinds follow one rule:
//   colour -> mono: a pixel equal to the source's back colour becomes 1 (white), any other 0;
//   mono -> colour: 1 becomes the destination's back colour (white), 0 its text colour (black).
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace platform {

using Pixel = std::uint32_t;

constexpr Pixel Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (Pixel{r} << 16) | (Pixel{g} << 8) | Pixel{b};
}
// Colours written as the game's 24-bit colour references (red in the low byte).
constexpr Pixel FromColorRef(std::uint32_t ref) {
    return Rgb(static_cast<std::uint8_t>(ref & 0xFF), static_cast<std::uint8_t>((ref >> 8) & 0xFF),
               static_cast<std::uint8_t>((ref >> 16) & 0xFF));
}
constexpr Pixel kWhite = 0xFFFFFF;
constexpr Pixel kBlack = 0x000000;
constexpr Pixel kMagenta = 0xFF00FF;

enum class Rop {
    Copy,    // source
    Paint,   // source OR destination
    And,     // source AND destination
    Invert,  // source XOR destination
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    // Smallest rectangle holding both; an empty side is ignored.
    Rect Union(const Rect& other) const;
    Rect Intersect(const Rect& other) const;
};

// The separate areas drawn since they were last taken: a few rectangles, so two strips far apart (a
// transition's two edges) are shown without everything between them. One more is merged into the area
// it grows least.
struct ChangedAreas {
    static constexpr int kMax = 4;
    std::array<Rect, kMax> areas{};
    int count = 0;

    void Add(const Rect& area);
    bool Empty() const { return count == 0; }
    const Rect* begin() const { return areas.data(); }
    const Rect* end() const { return areas.data() + count; }
};

class Canvas;

// One span of a column copy: width columns from src's column sx on at column dx, or with spread src's one
// column sx repeated across them (a curtain).
struct ColumnSpan {
    int dx = 0;
    int width = 0;
    const Canvas* src = nullptr;
    int sx = 0;
    bool spread = false;
};

class Canvas {
  public:
    // Largest side a canvas or a loaded picture may have.
    static constexpr int kMaxSide = 8192;

    bool Create(int width, int height, bool monochrome = false, Pixel fill = kBlack);
    // Becomes a copy of picture's pixels and kind (with default colours, untracked).
    bool CopyPixels(const Canvas& picture);
    // Loads a .bmp file into a colour canvas. A missing, damaged or oversized file, one with fewer bytes
    // than its pixels need, or one of another size than an expected side (0: any) leaves the canvas empty.
    bool LoadBmp(const std::filesystem::path& path, int expectedWidth = 0, int expectedHeight = 0);
    void Free();

    bool IsEmpty() const { return pixels_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsMonochrome() const { return monochrome_; }

    Pixel BackColor() const { return backColor_; }
    void SetBackColor(Pixel color) { backColor_ = color; }
    Pixel TextColor() const { return textColor_; }
    void SetTextColor(Pixel color) { textColor_ = color; }

    // Out-of-range reads give black; out-of-range writes are ignored.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel color);
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    void Fill(const Rect& area, Pixel color);
    void FillAll(Pixel color) { Fill({0, 0, width_, height_}, color); }

    // Copies the w x h rectangle at (sx, sy) of src to (dx, dy), clipped to both canvases.
    void Blit(int dx, int dy, int w, int h, const Canvas& src, int sx, int sy, Rop rop = Rop::Copy);
    // Copies whole-height spans of columns from other colour canvases of this height, clipped sideways,
    // in their order. Tall narrow copies are bound by memory: going down the rows once for all the spans
    // fetches each row once instead of once per span.
    void CopyColumns(std::span<const ColumnSpan> spans);
    // Scales the sw x sh rectangle at (sx, sy) of src into dw x dh at (dx, dy) (nearest pixel).
    void StretchBlit(int dx, int dy, int dw, int dh, const Canvas& src, int sx, int sy, int sw, int sh,
                     Rop rop = Rop::Copy);

    // The window's canvases collect the areas drawn since the last TakeChanges.
    void TrackChanges(bool on) { tracking_ = on; }
    bool HasChanges() const { return !changed_.Empty(); }
    ChangedAreas TakeChanges();

  private:
    // Pixels that are written before they are read need no clearing first.
    struct NoClear : std::allocator<Pixel> {
        template <class U>
        struct rebind {
            using other = NoClear;
        };
        template <class U>
        void construct(U* p) noexcept {
            ::new (static_cast<void*>(p)) U;
        }
        template <class U, class... Args>
        void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };

    // Sizes the canvas without writing any pixel.
    bool Allocate(int width, int height, bool monochrome);
    Pixel Convert(Pixel source, const Canvas& src) const;
    void MarkChanged(const Rect& area);

    std::vector<Pixel, NoClear> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool monochrome_ = false;
    Pixel backColor_ = kWhite;
    Pixel textColor_ = kBlack;
    bool tracking_ = false;
    ChangedAreas changed_;
};

}  // namespace platform
