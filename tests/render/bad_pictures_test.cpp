// Damaged picture files leave the object empty and never crash.
#include <gtest/gtest.h>

#include <fstream>

#include "render/bitmap.h"
#include "render/sprite_bitmaps.h"
#include "support/game_window.h"

namespace {

// Writes v as four bytes, least significant first, which is how BMP header fields are stored. For
// example, 54 becomes 0x36, 0, 0, 0.
std::string Le32(std::int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// A 24-bit BMP header for w x h with the given bit depth, followed by `pixelBytes` bytes.
std::string Bmp(std::int32_t w, std::int32_t h, int bits, std::size_t pixelBytes) {
    // File header: the "BM" tag, a total size of 54 header bytes plus the pixel bytes, a reserved
    // zero, and pixel offset 54 (14 file-header bytes plus 40 info-header bytes).
    std::string header = "BM" + Le32(static_cast<std::int32_t>(54 + pixelBytes)) + Le32(0) + Le32(54);
    // The info header starts with its own size, 40, followed by width and height.
    header += Le32(40) + Le32(w) + Le32(h);
    // Two two-byte fields: one plane, then the bit depth. The depth goes into a single byte, so
    // only depths up to 255 can be written.
    header += std::string{1, 0} + std::string{static_cast<char>(bits), 0};
    // Compression 0, the stated pixel byte count, both resolution fields set to 2835, and zero
    // palette counts.
    header +=
        Le32(0) + Le32(static_cast<std::int32_t>(pixelBytes)) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
    // Every pixel byte is 0x40. The pixel byte count is set independently of w, h and bits, so the
    // data can be shorter than the header's dimensions require.
    return header + std::string(pixelBytes, '\x40');
}

// A run-length (8-bit) header whose pixel bytes are runs of 64 pixels each.
std::string RunLengthBmp(std::int32_t w, std::int32_t h, std::size_t pixelBytes) {
    std::string bytes = Bmp(w, h, 8, pixelBytes);
    // Byte 30 (14 + 16) is the low byte of the compression field. Setting it to 1 selects 8-bit
    // run-length coding.
    bytes[30] = 1;
    return bytes;
}

}  // namespace

TEST(BadPictures, DamagedFilesLeaveObjectsEmpty) {
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"good", Bmp(4, 2, 24, 4 * 2 * 3), true},
        {"missing", "", false},
        {"empty", std::string(), false},
        {"not a bitmap", "hello, world, this is not a picture at all", false},
        {"truncated header", Bmp(4, 2, 24, 24).substr(0, 20), false},
        {"truncated pixels", Bmp(64, 64, 24, 10), false},
        {"zero width", Bmp(0, 2, 24, 0), false},
        {"huge", Bmp(100000, 100000, 24, 16), false},
        {"bad depth", Bmp(4, 2, 7, 24), false},
        {"run-length bomb", RunLengthBmp(8192, 8192, 2), false},
    };
    for (const Case& c : cases) {
        const auto path = dir.Path() / (std::string(c.name) + ".bmp");
        // The "missing" case writes no file, so its path does not exist, while "empty" writes a
        // zero-byte file.
        if (std::string(c.name) != "missing") std::ofstream(path, std::ios::binary) << c.bytes;
        cBitmap bitmap;
        // Each case is loaded twice, as a plain bitmap and as a 2 x 1 sprite sheet, and both loads
        // must agree with the case. A failed load must leave hDC() empty.
        EXPECT_EQ(bitmap.CreateFromFile(path), c.loads) << c.name;
        EXPECT_EQ(bitmap.hDC().IsEmpty(), !c.loads) << c.name;
        cSpriteBitmaps sheet;
        EXPECT_EQ(sheet.CreateFromFile(path, 2, 1, {}, platform::kMagenta), c.loads) << c.name;
        if (!c.loads) {
            EXPECT_EQ(sheet.CellWidth(), 0) << c.name;
            platform::Canvas dest;
            dest.Create(8, 8);
            sheet.TransparentDraw(dest, 0, 0, 1, true);  // drawing an empty sheet does nothing
            EXPECT_EQ(dest.GetPixel(0, 0), platform::kBlack);
        }
    }
}

TEST(BadPictures, PicturesOfAnotherSizeThanExpectedAreRefused) {
    testing_support::TempDir dir;
    const auto path = dir.Path() / "four_by_two.bmp";
    std::ofstream(path, std::ios::binary) << Bmp(4, 2, 24, 4 * 2 * 3);
    platform::Canvas canvas;
    // The file is 4 x 2, so matching dimensions load and a wrong width or height is refused.
    EXPECT_TRUE(canvas.LoadBmp(path, 4, 2));
    EXPECT_TRUE(canvas.LoadBmp(path, 4, 0)) << "0: any height";
    EXPECT_FALSE(canvas.LoadBmp(path, 8, 2));
    // The canvas is empty after the refused 8 x 2 load, even though the load just before it
    // succeeded.
    EXPECT_TRUE(canvas.IsEmpty());
    EXPECT_FALSE(canvas.LoadBmp(path, 4, 3));
}
