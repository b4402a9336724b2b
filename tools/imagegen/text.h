// FreeType text: glyph masks, whole lines, measuring and the label styles used on every picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "image.h"

namespace imagegen {

class Face {
  public:
    explicit Face(const std::string& path);  // throws std::runtime_error when the font cannot be read
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    void SetSize(double px);
    double Size() const { return size_; }
    struct Glyph {
        Mask m;
        int left = 0, top = 0;  // bitmap offset from pen and baseline (top is above the baseline)
        int advance = 0;        // whole pixels
        bool present = false;   // the font has a glyph for the code point
    };
    // hinted: grid-fitted outlines, for the small UI font; unhinted keeps large display text smooth.
    Glyph Render(char32_t cp, bool hinted) const;
    int CapHeight() const;  // ink height of "H"

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    double size_ = 0;
};

// A rendered line: the mask has `margin` empty pixels round the pen box; the pen starts at
// (margin, baseline) in mask coordinates.
struct TextLine {
    Mask m;
    int baseline = 0;
    int margin = 0;
    int advance = 0;
};
// extra[i] adds pixels after glyph i (letter spacing).
TextLine RenderLine(const Face& face, const std::u32string& text, bool hinted, int margin = 3,
                    const std::vector<int>& extra = {});

struct Box {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
    int W() const { return x1 - x0 + 1; }
    int H() const { return y1 - y0 + 1; }
    bool Empty() const { return x1 < x0; }
};
Box InkBox(const Mask& m, float threshold = 0.5f);
Box InkBox(const Image& img);  // opaque pixels

std::u32string U32(const std::string& utf8);
// Unicode code point of a Windows-1252 code, or 0 where the code page has none.
char32_t Cp1252(int code);

// Label styles. All keep hard edges at 50% coverage where they are cut out against a key colour.
struct TextStyle {
    Rgb fill;
    Rgb outline;
    int outlineRadius = 0;  // 0 = no outline
    Rgb shadow;
    int shadowDx = 0, shadowDy = 0;  // 0, 0 = no shadow
    double shadowOpacity = 0.6;
};
// Draws a rendered line with its pen origin at (penX, baseline).
void DrawLine(Image& img, const TextLine& line, int penX, int baseline, const TextStyle& s);
// Centres the text's ink horizontally on cx and its capitals vertically on cy.
void DrawCentred(Image& img, const Face& face, const std::string& utf8, double cx, double cy,
                 const TextStyle& s, bool hinted = false);
// Left-aligned text with the top of capitals at top.
void DrawAt(Image& img, const Face& face, const std::string& utf8, int x, int capTop, const TextStyle& s,
            bool hinted = false);
int MeasureInk(const Face& face, const std::string& utf8, bool hinted = false);
// Sets the largest size, from start down in quarter pixels, whose ink is at most maxInk wide.
void FitSize(Face& face, const std::string& utf8, int maxInk, double start, double min = 8);

}  // namespace imagegen
