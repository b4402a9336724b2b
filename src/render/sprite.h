#pragma once
// Movable objects that remember where they were drawn, can save and restore the background under them,
// and copy only the changed area of the stage (the back buffer) to the window.
#include <cstdint>

#include "platform/canvas.h"
#include "render/bitmap.h"
#include "render/sprite_bitmaps.h"

// Position bookkeeping and background handling shared by cSprite and cEasySprite.
class SpriteMotion {
  public:
    SpriteMotion();

    int XDir() const { return xDir_; }
    void SetXDir(int value) { xDir_ = value; }
    int YDir() const { return yDir_; }
    void SetYDir(int value) { yDir_ = value; }
    void IncrementPosition();

    bool active() const { return active_; }
    void SetActive(bool value) { active_ = value; }

    int X() const { return x_; }
    void SetX(int value) { x_ = value; }
    double Y1() const { return y_; }
    void SetY1(double value) { y_ = value; }
    // Y rounded to the nearest integer, halves to even.
    int Y() const;
    void SetY(int value) { y_ = value; }

    // Copies the union of the last and previous places (or both separately after a long move).
    void StageToScreen(platform::Canvas& screen, const platform::Canvas& stage);

    int PreviousX() const { return previousX_; }
    int PreviousY() const { return previousY_; }
    int LastX() const { return lastX_; }
    int LastY() const { return lastY_; }
    // The sprite moved more than 24 pixels (|dx| + |dy|) between its last two draws.
    bool BltInTwo() const;

    int Width() const { return width_; }
    int Height() const { return height_; }

    void StoreBackground(const platform::Canvas& source, int x, int y);
    // Puts the stored background back at the last drawn place; nothing before StoreBackground.
    void RestoreBackground(platform::Canvas& dest) const;

  protected:
    void NoteDrawnAt(int x, int y);
    void MakeBackground(int width, int height);
    void FreeResources();

    int width_ = 0;
    int height_ = 0;

  private:
    platform::Canvas background_;
    bool backgroundStored_ = false;
    bool active_ = false;
    int x_ = 0;
    double y_ = 0.0;
    int lastX_, lastY_, previousX_, previousY_;
    int xDir_ = 0;
    int yDir_ = 0;
    int dx_ = 0;
    int dy_ = 0;
};

// A sprite drawing cells of a sheet.
class cSprite : public SpriteMotion {
  public:
    double X1() const { return X(); }
    // X rounded to the nearest integer, halves to even.
    void SetX1(double value);

    int Cell() const { return cell_; }
    void SetCell(int value) { cell_ = value; }

    void TransparentDraw(platform::Canvas& dest, int x, int y, int cell, bool useWorkCanvas);
    void DirectBltSprite(platform::Canvas& dest, int x, int y, int cell);
    void TransparentInvertDraw(platform::Canvas& dest, int x, int y, int cell, bool useWorkCanvas);

    // Makes the background canvas at the sheet's cell size.
    void Create();
    void SetSpriteData(cSpriteBitmaps* sheet);
    cSpriteBitmaps* SpriteData() const { return sheet_; }

  private:
    void NoteDraw(int x, int y, int cell);

    cSpriteBitmaps* sheet_ = nullptr;
    int cell_ = 0;
};

// A sprite drawing a whole bitmap, opaque (windows, the carried word).
class cEasySprite : public SpriteMotion {
  public:
    void DirectBltSprite(platform::Canvas& dest, int x, int y);
    // Makes the background canvas at the bitmap's size.
    void Create();
    void SetSpriteData(cBitmap* bitmap);
    cBitmap* SpriteData() const { return bitmap_; }

  private:
    cBitmap* bitmap_ = nullptr;
};
