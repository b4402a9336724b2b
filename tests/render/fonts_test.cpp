// Bitmap text: pen rules, measuring, and width files.
#include "render/fonts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/paths.h"
#include "platform/canvas.h"
#include "support/game_window.h"

using platform::Canvas;

namespace {

constexpr platform::Pixel kInk = platform::Rgb(10, 10, 80);

// Font 2 stand-in: 11 cells of 12 x 4; the glyph for digit d is d+1 ink columns centred in its cell.
void MakeDigitFont(int f) {
    Canvas picture;
    picture.Create(11 * 12, 4);
    picture.FillAll(platform::kMagenta);
    for (int cell = 1; cell <= 11; ++cell) {
        const int w = cell;  // advance width
        const int left = (cell - 1) * 12 + (12 - w) / 2;
        picture.Fill({left, 0, w, 4}, kInk);
        FontWidths[static_cast<std::size_t>(cell)][static_cast<std::size_t>(f)] = w;
    }
    Fonts[static_cast<std::size_t>(f)].CreateFromPicture(picture, 11, 1, nullptr, platform::kMagenta);
}

// Leftmost and one-past-rightmost ink column in row 0.
std::pair<int, int> InkSpan(const Canvas& c) {
    int first = -1, last = -1;
    for (int x = 0; x < c.Width(); ++x) {
        if (c.GetPixel(x, 0) == kInk) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last + 1};
}

}  // namespace

TEST(Fonts, LargeDigitsOverlapByOnePixelButMeasureWithout) {
    MakeDigitFont(2);
    Canvas dest;
    dest.Create(100, 4);
    DrawText("12", 20, 0, dest, 2);
    // "1" is cell 2 (width 2), "2" is cell 3 (width 3): ink from the pen at 20 to 20 + 2 - 1 + 3.
    const auto [first, end] = InkSpan(dest);
    EXPECT_EQ(first, 20);
    EXPECT_EQ(end, 20 + 2 - 1 + 3);
    EXPECT_EQ(MeasureText("12", 2), 2 + 3);
    EXPECT_EQ(MeasureText("", 2), 0);
}

TEST(Fonts, DigitFontOneIsNeverDrawnByText) {
    MakeDigitFont(1);
    Canvas dest;
    dest.Create(100, 4);
    DrawText("0123", 0, 0, dest, 1);
    EXPECT_EQ(InkSpan(dest).first, -1);
    EXPECT_EQ(MeasureText("0123", 1), 1 + 2 + 3 + 4);
}

TEST(Fonts, GlyphIsPulledLeftByHalfTheSpareWidth) {
    // Font 0 stand-in: every cell 9 wide; code 'A' has width 9 (fills its cell), 'B' width 4.
    Canvas picture;
    picture.Create(16 * 9, 16 * 2);
    picture.FillAll(platform::kMagenta);
    auto cellX = [](int code) { return ((code + 1 - 1) % 16) * 9; };
    auto cellY = [](int code) { return ((code + 1 - 1) / 16) * 2; };
    picture.Fill({cellX('A'), cellY('A'), 9, 2}, kInk);
    picture.Fill({cellX('B') + (9 - 4) / 2, cellY('B'), 4, 2}, kInk);
    Fonts[0].CreateFromPicture(picture, 16, 16, nullptr, platform::kMagenta);
    FontWidths['A' + 1][0] = 9;
    FontWidths['B' + 1][0] = 4;
    for (const auto& [text, pen, first, end] :
         {std::tuple{"A", 30, 30, 39}, std::tuple{"B", 30, 30, 34}, std::tuple{"BA", 30, 30, 43}}) {
        Canvas dest;
        dest.Create(100, 2);
        DrawText(text, pen, 0, dest, 0);
        EXPECT_EQ(InkSpan(dest), std::make_pair(first, end)) << text;
    }
    EXPECT_EQ(MeasureText("BA", 0), 13);
    Canvas dest;
    dest.Create(10, 2);
    DrawText("", 0, 0, dest, 0);
    EXPECT_EQ(InkSpan(dest).first, -1);
}

TEST(Fonts, ARefusedWidthFileGivesTheWidthsBuiltWithTheFont) {
    base::SetProgramDataDir(KORVANE_CONTENT_DIR);
    ASSERT_TRUE(LoadFontWidths("font12.ini", 1));
    std::vector<int32_t> built;
    for (const auto& row : FontWidths) built.push_back(row[1]);
    ASSERT_GT(built[1], 0);

    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "images" / "fonts");
    base::SetProgramDataDir(dir.Path());
    // Widths as the font tool writes them, sixteen to a line: one for each of the digit font's 11 cells, or
    // one too many.
    const auto widths = [](int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += std::to_string(i % 20) + (i % 16 ? "," : "\r\n");
        return text;
    };
    struct Case {
        const char* name;
        std::string content;  // empty means no file at all
        bool ok;
    };
    const std::vector<Case> cases = {
        {"whole", widths(11), true},
        {"one number", "7", false},
        {"part of a file", "7,8,9\r\n10,11\n", false},
        {"missing", "", false},
        {"garbage", "5, 6, x, 8", false},
        {"huge width", "7,2000000000,9", false},
        {"negative width", "4,-3", false},
        {"toolong", widths(12), false},
        {"nothing but separators", ",,\r\n", false},
    };
    for (const Case& c : cases) {
        for (auto& row : FontWidths) row[1] = 99;
        const std::string file = std::string(c.name) + ".ini";
        if (!c.content.empty()) std::ofstream(dir.Path() / "images" / "fonts" / file) << c.content;
        EXPECT_EQ(LoadFontWidths(file, 1), c.ok) << c.name;
        if (c.ok) continue;
        for (std::size_t k = 1; k < FontWidths.size(); ++k)
            EXPECT_EQ(FontWidths[k][1], built[k]) << c.name << " row " << k;
    }
    // A whole file sets the row of every cell.
    for (auto& row : FontWidths) row[1] = 99;
    ASSERT_TRUE(LoadFontWidths("whole.ini", 1));
    for (std::size_t k = 1; k <= 11; ++k) EXPECT_EQ(FontWidths[k][1], static_cast<int32_t>(k)) << "row " << k;
    base::SetProgramDataDir(KORVANE_CONTENT_DIR);
}
