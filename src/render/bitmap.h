#pragma once
// One off-screen picture: a blank canvas, a bitmap file, or a copy of a picture.
#include <filesystem>

#include "platform/canvas.h"

class cBitmap {
  public:
    bool CreateAtSize(int width, int height);
    bool CreateFromFile(const std::filesystem::path& path);
    bool CreateFromPicture(const platform::Canvas& picture);

    int Width() const { return width_; }
    int Height() const { return height_; }
    platform::Canvas& hDC() { return canvas_; }
    const platform::Canvas& hDC() const { return canvas_; }

    // One blit of the whole bitmap to (x, y).
    void RenderBitmap(platform::Canvas& dest, int x, int y, platform::Rop rop) const;

  private:
    void FreeResources();

    platform::Canvas canvas_;
    int width_ = 0;
    int height_ = 0;
};
