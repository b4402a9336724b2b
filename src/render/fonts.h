#pragma once
// The bitmap fonts: 0 the text font (every Windows-1252 code), 1 and 2 the small and large digits
// ("0"-"9" and ":"), 3 a smaller text font for notes such as where a meaning comes from. Each is a sheet with
// a magenta key plus a table of advance widths.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "render/sprite_bitmaps.h"

constexpr int kFontCount = 4;
constexpr int kSmallTextFont = 3;
inline std::array<cSpriteBitmaps, kFontCount> Fonts;
// FontWidths[k][f]: advance width of the glyph in cell k (1..256) of font f; row 0 stays 0.
inline std::array<std::array<std::int32_t, kFontCount>, 257> FontWidths{};

// Reads images/fonts/<file> into column f. False for a missing file, a value that is not a number or not a
// width of 0..255, or more than 256 numbers; column f then holds the widths built with font f.
bool LoadFontWidths(const std::string& file, int f);

// Draws text with its first glyph's ink starting at x; y is the top of the glyph cells. Font 1 draws
// nothing (its users draw it through sprites).
void DrawText(std::string_view text, int x, int y, platform::Canvas& dc, int f);
// Width in pixels: the sum of the advance widths (font 2's one-pixel overlap is not subtracted).
std::int32_t MeasureText(std::string_view text, int f);
