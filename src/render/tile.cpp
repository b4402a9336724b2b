/*
 * Tiles one picture across a canvas; SetPicture and an empty file name also drop the target, so
 * Initialise must run again.
 */
#include "render/tile.h"

void cTile::Initialise(platform::Canvas* target) { target_ = target; }

void cTile::SetFilename(const std::string& name) {
    if (name == filename_) return;
    if (name.empty()) {
        FreeResources();
        return;
    }
    if (!target_) return;
    // The name is kept only on success, so a failed load keeps the old tile and name.
    if (tile_.CreateFromFile(name)) filename_ = name;
}

void cTile::SetPicture(const platform::Canvas& picture) {
    FreeResources();
    tile_.CreateFromPicture(picture);
}

void cTile::TileObject() {
    if (target_) TileDC(*target_, target_->Width(), target_->Height());
}

void cTile::TileDC(platform::Canvas& dest, int width, int height) const {
    const int w = tile_.Width();
    const int h = tile_.Height();
    if (w <= 0 || h <= 0) return;
    // Example: width 100 and a 40-pixel tile give copies at x 0, 40 and 80.
    for (int y = 0; y <= height; y += h) {
        for (int x = 0; x <= width; x += w) tile_.RenderBitmap(dest, x, y, platform::Rop::Copy);
    }
}

void cTile::FreeResources() {
    tile_ = cBitmap{};
    target_ = nullptr;
    filename_.clear();
}
