/*
 * OverlayLift removes the overlays from BackBuffer when it is constructed and restores them when
 * it is destroyed. Removal runs top down: the bubble, then the windows from the highest slot, then
 * the carried word. Restoring runs bottom up.
 */
#include "window_kit/overlays.h"

#include "render/graphics.h"
#include "session/game_session.h"
#include "window_kit/meaning_bubble_picture.h"
#include "window_kit/window_slots.h"

namespace {

// Back on top in BackBuffer and on the window, whatever the drawing underneath copied there meanwhile.
void PutBack(cEasySprite& sprite) {
    // The background is stored anew because the drawing underneath changed it; the old copy would
    // undo that drawing later.
    sprite.StoreBackground(BackBuffer.hDC(), sprite.LastX(), sprite.LastY());
    sprite.DirectBltSprite(BackBuffer.hDC(), sprite.LastX(), sprite.LastY());
    CopyToWindow(sprite.LastX(), sprite.LastY(), sprite.Width(), sprite.Height());
}

}  // namespace

// Whether a word is carried is read once here, so the destructor puts back exactly the drag sprite
// it took off.
OverlayLift::OverlayLift() : carried_(IsSet(Puzzle.Dragging)) {
    if (MeaningBubble.Shown) MeaningBubble.Sprite.RestoreBackground(BackBuffer.hDC());  // the topmost
    for (int slot = kWindowSlots - 1; slot >= 0; --slot) {
        if (WindowOpen(slot))
            WindowSprites[static_cast<std::size_t>(slot)].RestoreBackground(BackBuffer.hDC());
    }
    if (carried_) DragSprite.RestoreBackground(BackBuffer.hDC());
}

OverlayLift::~OverlayLift() {
    if (carried_) PutBack(DragSprite);
    for (int slot = 0; slot < kWindowSlots; ++slot) {
        if (WindowOpen(slot)) PutBack(WindowSprites[static_cast<std::size_t>(slot)]);
    }
    if (MeaningBubble.Shown) PutBack(MeaningBubble.Sprite);
}
