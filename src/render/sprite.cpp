/*
 * Tracks a sprite's position and its last two drawn places, keeps a sprite-sized canvas of the
 * background under it, and copies just the area those places cover from the stage to the window.
 * cSprite draws sheet cells and cEasySprite whole bitmaps; each draw is recorded before drawing,
 * and SetSpriteData fixes the size that Create uses for the background canvas.
 */
#include "render/sprite.h"

#include <cmath>
#include <cstdlib>

#include "engine/game_math.h"
#include "platform/window.h"
#include "render/gdi.h"

namespace {
// Off every screen, so the first copy after the first draw also copies a harmless empty area.
constexpr int kStartX = -platform::Window::kWidth;
constexpr int kStartY = -platform::Window::kHeight;
}  // namespace

SpriteMotion::SpriteMotion() : lastX_(kStartX), lastY_(kStartY), previousX_(kStartX), previousY_(kStartY) {}

void SpriteMotion::IncrementPosition() {
    x_ += xDir_;
    y_ += yDir_;
}

int SpriteMotion::Y() const { return RoundHalfEven(y_); }

bool SpriteMotion::BltInTwo() const {
    // Example: moving 20 right and 10 down sums to 30, so the two places are copied separately
    // rather than as one rectangle spanning both.
    return std::abs(previousY_ - lastY_) + std::abs(previousX_ - lastX_) > 24;
}

void SpriteMotion::StageToScreen(platform::Canvas& screen, const platform::Canvas& stage) {
    if (BltInTwo()) {
        screen.Blit(previousX_, previousY_, width_, height_, stage, previousX_, previousY_);
        screen.Blit(lastX_, lastY_, width_, height_, stage, lastX_, lastY_);
        return;
    }
    // Example: previous (100, 45), last (110, 50) and a 30 x 20 sprite give one 40 x 25 copy from
    // (100, 45) covering both places.
    dx_ = lastX_ - previousX_;
    dy_ = lastY_ - previousY_;
    const int left = std::min(lastX_, previousX_);
    const int top = std::min(lastY_, previousY_);
    screen.Blit(left, top, width_ + std::abs(dx_), height_ + std::abs(dy_), stage, left, top);
}

void SpriteMotion::StoreBackground(const platform::Canvas& source, int x, int y) {
    background_.Blit(0, 0, width_, height_, source, x, y);
    backgroundStored_ = true;
}

void SpriteMotion::RestoreBackground(platform::Canvas& dest) const {
    // StoreBackground reads from any place but this writes back at the last drawn one, so the
    // background should be stored where the sprite is then drawn.
    if (backgroundStored_) dest.Blit(lastX_, lastY_, width_, height_, background_, 0, 0);
}

void SpriteMotion::NoteDrawnAt(int x, int y) {
    // Previous takes the old last place before it is overwritten.
    previousX_ = lastX_;
    previousY_ = lastY_;
    lastX_ = x;
    lastY_ = y;
}

void SpriteMotion::MakeBackground(int width, int height) {
    // Freeing first clears backgroundStored_, so a background saved at the old size is never
    // restored.
    FreeResources();
    width_ = width;
    height_ = height;
    CreateWorkBitmap(false, background_, width, height);
}

void SpriteMotion::FreeResources() {
    FreeWorkBitmap(background_);
    backgroundStored_ = false;
}

// Example: 2.5 gives 2 and 3.5 gives 4.
void cSprite::SetX1(double value) { SetX(RoundHalfEven(value)); }

void cSprite::NoteDraw(int x, int y, int cell) {
    // The place is recorded even without a sheet, so StageToScreen still copies it.
    NoteDrawnAt(x, y);
    cell_ = cell;
}

void cSprite::TransparentDraw(platform::Canvas& dest, int x, int y, int cell, bool useWorkCanvas) {
    NoteDraw(x, y, cell);
    if (sheet_) sheet_->TransparentDraw(dest, x, y, cell, useWorkCanvas);
}

void cSprite::DirectBltSprite(platform::Canvas& dest, int x, int y, int cell) {
    NoteDraw(x, y, cell);
    if (sheet_) sheet_->DirectBltSprite(dest, x, y, cell);
}

void cSprite::TransparentInvertDraw(platform::Canvas& dest, int x, int y, int cell, bool useWorkCanvas) {
    NoteDraw(x, y, cell);
    if (sheet_) sheet_->TransparentInvertDraw(dest, x, y, cell, useWorkCanvas);
}

void cSprite::Create() {
    MakeBackground(sheet_ ? sheet_->CellWidth() : 0, sheet_ ? sheet_->CellHeight() : 0);
}

void cSprite::SetSpriteData(cSpriteBitmaps* sheet) {
    sheet_ = sheet;
    // Sets only the size; Create must follow before StoreBackground has a canvas to copy into.
    width_ = sheet ? sheet->CellWidth() : 0;
    height_ = sheet ? sheet->CellHeight() : 0;
}

void cEasySprite::DirectBltSprite(platform::Canvas& dest, int x, int y) {
    NoteDrawnAt(x, y);
    if (bitmap_) bitmap_->RenderBitmap(dest, x, y, platform::Rop::Copy);
}

void cEasySprite::Create() {
    MakeBackground(bitmap_ ? bitmap_->Width() : 0, bitmap_ ? bitmap_->Height() : 0);
}

void cEasySprite::SetSpriteData(cBitmap* bitmap) {
    bitmap_ = bitmap;
    width_ = bitmap ? bitmap->Width() : 0;
    height_ = bitmap ? bitmap->Height() : 0;
}
