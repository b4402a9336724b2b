#pragma once
// A sprite sheet: one picture cut into equal cells, a one-bit transparency mask built from a key colour,
// and a work canvas of one cell for flicker-free compositing. Cells are numbered from 1, row by row.
#include <filesystem>

#include "platform/canvas.h"

class cSpriteBitmaps {
  public:
    // Opaque pixels become sprite pixels, transparent ones keep the destination.
    void TransparentDraw(platform::Canvas& dest, int x, int y, int cell, bool useWorkCanvas);
    // As TransparentDraw, but opaque pixels come out as sprite AND NOT destination.
    void TransparentInvertDraw(platform::Canvas& dest, int x, int y, int cell, bool useWorkCanvas);
    // The whole cell shrunk into (x + insetX, y + insetY, CellWidth - 2 insetX, CellHeight - 2 insetY).
    void TransparentStretchDraw(platform::Canvas& dest, int x, int y, int cell, int insetX, int insetY,
                                bool useWorkCanvas);

    // Without a mask picture the mask is built from the key colour.
    bool CreateFromPicture(const platform::Canvas& picture, int cellColumns, int cellRows,
                           const platform::Canvas* maskPicture, platform::Pixel keyColor);
    // An empty mask path builds the mask from the key colour.
    bool CreateFromFile(const std::filesystem::path& sheet, int cellColumns, int cellRows,
                        const std::filesystem::path& mask, platform::Pixel keyColor);

    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    int CellColumns() const { return columns_; }
    int CellRows() const { return rows_; }

    // Opaque copy of the cell: transparent pixels come out white.
    void DirectBltSprite(platform::Canvas& dest, int x, int y, int cell) const;

    // Top-left corner of a cell on the sheet.
    void CellOrigin(int cell, int& x, int& y) const;

    const platform::Canvas& Sheet() const { return sprite_; }
    const platform::Canvas& Mask() const { return mask_; }

  private:
    enum class MaskMode { Paint, Invert };
    bool Finish(int cellColumns, int cellRows, bool maskOk);
    bool BuildMask(int width, int height, platform::Pixel keyColor);
    void Draw(platform::Canvas& dest, int x, int y, int cell, bool useWorkCanvas, MaskMode mode);
    void FreeResources();

    platform::Canvas sprite_;
    platform::Canvas mask_;
    platform::Canvas work_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int columns_ = 0;
    int rows_ = 0;
};
