#include "render/fonts.h"

#include <array>
#include <charconv>
#include <optional>

#include "base/paths.h"
#include "base/read_file.h"

extern "C" const unsigned char font14_widths_data[], font12_widths_data[], font22_widths_data[],
    font11_widths_data[];
extern "C" const unsigned long long font14_widths_size, font12_widths_size, font22_widths_size,
    font11_widths_size;

namespace {

// No glyph cell is wider; a larger advance would only push the pen off the screen (or overflow it).
constexpr std::int32_t kMaxGlyphWidth = 255;

bool IsTextFont(int f) { return f == 0 || f == kSmallTextFont; }
bool IsFont(int f) { return f >= 0 && f < kFontCount; }

int CellOf(unsigned char c, int f) { return IsTextFont(f) ? c + 1 : c - 47; }

std::int32_t WidthOf(unsigned char c, int f) {
    const int cell = CellOf(c, f);
    if (cell < 1 || cell > 256) return 0;
    return FontWidths[static_cast<std::size_t>(cell)][static_cast<std::size_t>(f)];
}

}  // namespace

namespace {

// The cells of each font's sheet: the text fonts hold all 256 characters, the digit fonts 0-9 and a colon.
constexpr std::array<std::size_t, kFontCount> kFontCells = {256, 11, 11, 256};

// Reads the widths into column f; false at the first value that is not a number or not a width of 0..255,
// or past a width for each cell of the font's sheet.
bool ParseFontWidths(std::string_view text, int f) {
    std::size_t k = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of(",\r\n", pos);
        std::string_view token = text.substr(pos, (end == std::string::npos ? text.size() : end) - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        while (!token.empty() && (token.front() == ' ' || token.front() == '\t')) token.remove_prefix(1);
        while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.remove_suffix(1);
        if (token.empty()) continue;
        std::int32_t value = 0;
        const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec != std::errc{} || ptr != token.data() + token.size()) return false;
        if (value < 0 || value > kMaxGlyphWidth) return false;
        if (++k > kFontCells[static_cast<std::size_t>(f)]) return false;
        FontWidths[k][static_cast<std::size_t>(f)] = value;
    }
    // A part of a file would leave the other widths at zero, piling their glyphs into one spot.
    return k == kFontCells[static_cast<std::size_t>(f)];
}

std::string_view BuiltInWidths(int f) {
    const unsigned char* const data[kFontCount] = {font14_widths_data, font12_widths_data, font22_widths_data,
                                                   font11_widths_data};
    const unsigned long long sizes[kFontCount] = {font14_widths_size, font12_widths_size, font22_widths_size,
                                                  font11_widths_size};
    const auto i = static_cast<std::size_t>(f);
    return {reinterpret_cast<const char*>(data[i]), static_cast<std::size_t>(sizes[i])};
}

}  // namespace

bool LoadFontWidths(const std::string& file, int f) {
    if (!IsFont(f)) return false;
    // 256 numbers of a few digits each, with room for spaces and line ends.
    constexpr std::size_t kMaxFileBytes = 16384;
    const std::optional<std::string> read =
        base::ReadWholeFile(base::DataFile("images/fonts/" + file), kMaxFileBytes);
    if (read && read->size() <= kMaxFileBytes && ParseFontWidths(*read, f)) return true;
    // Zero widths would pile every text into one spot: the widths built with the font are used instead.
    for (std::size_t k = 1; k < FontWidths.size(); ++k) FontWidths[k][static_cast<std::size_t>(f)] = 0;
    ParseFontWidths(BuiltInWidths(f), f);
    return false;
}

void DrawText(std::string_view text, int x, int y, platform::Canvas& dc, int f) {
    if (f == 1 || !IsFont(f)) return;
    cSpriteBitmaps& sheet = Fonts[static_cast<std::size_t>(f)];
    const int cellWidth = sheet.CellWidth();
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const std::int32_t w = WidthOf(c, f);
        // floor((W - w) / 2) pulls the cell left so the centred glyph's ink starts at the pen.
        const int shift = (cellWidth - w) >= 0 ? (cellWidth - w) / 2 : -((w - cellWidth + 1) / 2);
        sheet.TransparentDraw(dc, x - shift, y, CellOf(c, f), true);
        x += f == 2 ? w - 1 : w;
    }
}

std::int32_t MeasureText(std::string_view text, int f) {
    if (!IsFont(f)) return 0;
    std::int32_t total = 0;
    for (char ch : text) total += WidthOf(static_cast<unsigned char>(ch), f);
    return total;
}
