/*
 * Wraps FreeType to turn text into coverage masks, then places and paints those masks on images. A
 * Face owns its own FreeType library and face, and every glyph is rendered at whatever size the
 * last SetSize call set, so SetSize must come before Render, CapHeight or any line call.
 * RenderLine renders each glyph twice: once to find the line's extent, once to paint into a mask
 * with a margin around it. DrawLine paints that mask as shadow, outline and fill. DrawCentred and
 * DrawAt position it using InkBox and CapHeight, and FitSize shrinks the face until MeasureInk
 * fits.
 */
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace imagegen {

struct Face::Impl {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
};

// If the face cannot be loaded, the library is released here before throwing, because the
// destructor never runs for a half-built object.
Face::Face(const std::string& path) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->lib) != 0) throw std::runtime_error("FreeType did not start");
    if (FT_New_Face(impl_->lib, path.c_str(), 0, &impl_->face) != 0) {
        FT_Done_FreeType(impl_->lib);
        throw std::runtime_error("cannot read font " + path);
    }
}

Face::~Face() {
    FT_Done_Face(impl_->face);
    FT_Done_FreeType(impl_->lib);
}

void Face::SetSize(double px) {
    size_ = px;
    // The size is passed in 26.6 fixed point at 72 dpi, so one point equals one pixel; 11.5 px
    // becomes 736.
    FT_Set_Char_Size(impl_->face, 0, static_cast<FT_F26Dot6>(std::lround(px * 64)), 72, 72);
}

Face::Glyph Face::Render(char32_t cp, bool hinted) const {
    Glyph g;
    const FT_UInt index = FT_Get_Char_Index(impl_->face, cp);
    // Index 0 means the font has no glyph. The glyph then has an empty mask and zero advance, so a
    // line adds nothing for it.
    g.present = index != 0;
    if (!g.present) return g;
    const FT_Int32 flags =
        hinted ? (FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) : (FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    if (FT_Load_Glyph(impl_->face, index, flags) != 0) {
        g.present = false;
        return g;
    }
    const FT_GlyphSlot slot = impl_->face->glyph;
    // linearHoriAdvance is an unhinted 16.16 value: 688128 / 65536 = 10.5, which lround makes 11.
    g.advance = static_cast<int>(std::lround(static_cast<double>(slot->linearHoriAdvance) / 65536.0));
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    const FT_Bitmap& bm = slot->bitmap;
    g.m = Mask(static_cast<int>(bm.width), static_cast<int>(bm.rows));
    for (int y = 0; y < g.m.h; ++y)
        for (int x = 0; x < g.m.w; ++x) g.m.Ref(x, y) = bm.buffer[y * bm.pitch + x] / 255.f;
    return g;
}

int Face::CapHeight() const {
    // Rendered unhinted at the current size, so the result changes with every SetSize call.
    const Glyph g = Render(U'H', false);
    return InkBox(g.m).H();
}

TextLine RenderLine(const Face& face, const std::u32string& text, bool hinted, int margin,
                    const std::vector<int>& extra) {
    // When extra is shorter than text, the glyphs past its end get no extra spacing.
    auto gap = [&](size_t i) { return i < extra.size() ? extra[i] : 0; };
    // First pass for the extent, second to paint.
    int pen = 0, top = 0, bottom = 0, right = 0, left = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const Face::Glyph g = face.Render(text[i], hinted);
        top = std::max(top, g.top);
        bottom = std::max(bottom, g.m.h - g.top);
        // left starts at 0 and can only go negative, so a glyph that overhangs left of its pen
        // widens the mask leftward.
        left = std::min(left, pen + g.left);
        right = std::max(right, pen + g.left + g.m.w);
        pen += g.advance + gap(i);
    }
    // Trailing advance, such as a final space, still counts toward the width even with no ink.
    right = std::max(right, pen);
    TextLine line;
    // With margin 3 and an overhang of left = -2, the pen origin sits at mask column 5.
    line.margin = margin - left;
    line.baseline = margin + top;
    line.advance = pen;
    line.m = Mask(right - left + 2 * margin, top + bottom + 2 * margin);
    pen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const Face::Glyph g = face.Render(text[i], hinted);
        for (int y = 0; y < g.m.h; ++y)
            for (int x = 0; x < g.m.w; ++x) {
                const int mx = line.margin + pen + g.left + x, my = line.baseline - g.top + y;
                float& v = line.m.Ref(mx, my);
                // Coverage from overlapping glyphs adds up and is clamped at 1.
                v = std::min(1.f, v + g.m.At(x, y));
            }
        pen += g.advance + gap(i);
    }
    return line;
}

namespace {

template <typename Opaque>
Box BoundingBox(int w, int h, Opaque opaque) {
    // The box starts inverted, so the first opaque pixel sets all four edges; if no pixel is
    // opaque, the default empty Box is returned.
    Box b{w, h, -1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (opaque(x, y)) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b.x1 < 0 ? Box{} : b;
}

}  // namespace

Box InkBox(const Mask& m, float threshold) {
    return BoundingBox(m.w, m.h, [&](int x, int y) { return m.At(x, y) >= threshold; });
}

Box InkBox(const Image& img) {
    return BoundingBox(img.w, img.h, [&](int x, int y) { return img.A(x, y) >= 128; });
}

std::u32string U32(const std::string& s) {
    std::u32string out;
    // The lead byte alone sets the sequence length. For é (C3 A9): n = 2, cp = 0x03, then (0x03 <<
    // 6) | 0x29 = 0xE9.
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

char32_t Cp1252(int code) {
    static constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // Control codes, 127 and values above 255 give 0; codes 0x80..0x9F go through the table, where
    // a 0 entry also means none; the rest keep their value.
    if (code < 32 || code == 127 || code > 255) return 0;
    if (code >= 0x80 && code < 0xA0) return kHigh[code - 0x80];
    return static_cast<char32_t>(code);
}

void DrawLine(Image& img, const TextLine& line, int penX, int baseline, const TextStyle& s) {
    // Offsets the mask so its pen origin (line.margin, line.baseline) lands on (penX, baseline).
    const int ox = penX - line.margin, oy = baseline - line.baseline;
    // Paint order is shadow, then outline, then fill on top. The shadow uses the dilated mask
    // whenever there is an outline, so it matches the outlined silhouette.
    if (s.shadowDx != 0 || s.shadowDy != 0) {
        const Mask shadow = s.outlineRadius > 0 ? Dilate(line.m, s.outlineRadius) : line.m;
        Paint(img, shadow, ox + s.shadowDx, oy + s.shadowDy, s.shadow, s.shadowOpacity);
    }
    if (s.outlineRadius > 0) Paint(img, Dilate(line.m, s.outlineRadius), ox, oy, s.outline);
    Paint(img, line.m, ox, oy, s.fill);
}

void DrawCentred(Image& img, const Face& face, const std::string& utf8, double cx, double cy,
                 const TextStyle& s, bool hinted) {
    const TextLine line = RenderLine(face, U32(utf8), hinted);
    const Box ink = InkBox(line.m, 0.3f);
    // The ink centre in mask coordinates is (x0 + x1 + 1) / 2; with cx 11.5, ink columns 3..10 and
    // margin 3, penX = lround(11.5 - 7) + 3 = 8.
    const int penX = static_cast<int>(std::lround(cx - (ink.x0 + ink.x1 + 1) / 2.0)) + line.margin;
    // The baseline goes half a cap height below cy, so capitals are centred vertically rather than
    // the whole line box.
    const int base = static_cast<int>(std::lround(cy + face.CapHeight() / 2.0));
    DrawLine(img, line, penX, base, s);
}

void DrawAt(Image& img, const Face& face, const std::string& utf8, int x, int capTop, const TextStyle& s,
            bool hinted) {
    const TextLine line = RenderLine(face, U32(utf8), hinted);
    DrawLine(img, line, x, capTop + face.CapHeight(), s);
}

int MeasureInk(const Face& face, const std::string& utf8, bool hinted) {
    return InkBox(RenderLine(face, U32(utf8), hinted).m).W();
}

// Each step re-renders the whole text. The loop stops at min even if the text is still too wide,
// so the result can exceed maxInk.
void FitSize(Face& face, const std::string& utf8, int maxInk, double start, double min) {
    face.SetSize(start);
    while (face.Size() > min && MeasureInk(face, utf8) > maxInk) face.SetSize(face.Size() - 0.25);
}

}  // namespace imagegen
