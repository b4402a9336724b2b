/*
 * Owns one off-screen canvas and its size. Each Create call frees the previous canvas first and
 * sets the width and height only on success, so a failed call leaves a 0 by 0 bitmap.
 */
#include "render/bitmap.h"

#include "render/gdi.h"

bool cBitmap::CreateAtSize(int width, int height) {
    FreeResources();
    if (!CreateWorkBitmap(false, canvas_, width, height)) return false;
    width_ = width;
    height_ = height;
    return true;
}

bool cBitmap::CreateFromFile(const std::filesystem::path& path) {
    FreeResources();
    if (!LoadBitmapFromFile(path, canvas_)) return false;
    width_ = canvas_.Width();
    height_ = canvas_.Height();
    return true;
}

bool cBitmap::CreateFromPicture(const platform::Canvas& picture) {
    FreeResources();
    if (!CopyPictureToBitmap(picture, canvas_)) return false;
    width_ = canvas_.Width();
    height_ = canvas_.Height();
    return true;
}

void cBitmap::RenderBitmap(platform::Canvas& dest, int x, int y, platform::Rop rop) const {
    // Blits from the canvas origin at the stored size.
    dest.Blit(x, y, width_, height_, canvas_, 0, 0, rop);
}

void cBitmap::FreeResources() {
    FreeWorkBitmap(canvas_);
    width_ = height_ = 0;
}
