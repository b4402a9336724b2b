#pragma once
// Fills a canvas with copies of a tile picture.
#include <filesystem>
#include <string>

#include "render/bitmap.h"

class cTile {
  public:
    // The canvas TileObject fills.
    void Initialise(platform::Canvas* target);
    // Loads the tile from a file; an empty name frees everything. Needs a target first.
    void SetFilename(const std::string& name);
    const std::string& Filename() const { return filename_; }
    void SetPicture(const platform::Canvas& picture);

    void TileObject();
    // Source copies at x = 0, w, 2w ... while x <= width, and likewise down.
    void TileDC(platform::Canvas& dest, int width, int height) const;

  private:
    void FreeResources();

    std::string filename_;
    cBitmap tile_;
    platform::Canvas* target_ = nullptr;
};
