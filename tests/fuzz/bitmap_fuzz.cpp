// Bitmap files, read as a picture and as a sprite sheet: any file is refused or gives a canvas that holds
// exactly width x height pixels, within the largest side, and a sheet whose cells and mask fit it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_file.h"
#include "platform/canvas.h"
#include "render/bitmap.h"
#include "render/sprite_bitmaps.h"

namespace {

// The last pixel of a canvas is read through its row: with the sanitizers a short pixel buffer shows.
void CheckPixels(const platform::Canvas& canvas) {
    const int w = canvas.Width();
    const int h = canvas.Height();
    if (w < 1 || h < 1 || w > platform::Canvas::kMaxSide || h > platform::Canvas::kMaxSide) std::abort();
    volatile platform::Pixel last = canvas.Row(h - 1)[w - 1];
    (void)last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& file = fuzzing::WriteInput(data, size);
    cBitmap picture;
    if (picture.CreateFromFile(file)) {
        CheckPixels(picture.hDC());
        if (picture.Width() != picture.hDC().Width() || picture.Height() != picture.hDC().Height())
            std::abort();
        // The same file asked at its own size loads, at another width it does not.
        platform::Canvas sized;
        if (!sized.LoadBmp(file, picture.Width(), picture.Height()) ||
            sized.LoadBmp(file, picture.Width() + 1, 0) || !sized.IsEmpty())
            std::abort();
    }
    // A sheet of 1..4 x 1..4 cells, the mask from the magenta key.
    const int shape = size > 0 ? data[size - 1] : 0;
    const int columns = 1 + shape % 4;
    const int rows = 1 + (shape / 4) % 4;
    cSpriteBitmaps sheet;
    if (!sheet.CreateFromFile(file, columns, rows, {}, platform::kMagenta)) return 0;
    CheckPixels(sheet.Sheet());
    CheckPixels(sheet.Mask());
    if (sheet.Mask().Width() != sheet.Sheet().Width() || sheet.Mask().Height() != sheet.Sheet().Height() ||
        sheet.CellWidth() * columns > sheet.Sheet().Width() ||
        sheet.CellHeight() * rows > sheet.Sheet().Height())
        std::abort();
    platform::Canvas dest;
    if (!dest.Create(64, 64)) std::abort();
    sheet.TransparentDraw(dest, 0, 0, columns * rows, true);
    sheet.DirectBltSprite(dest, 0, 0, 1);
    return 0;
}
