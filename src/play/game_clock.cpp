/*
 * Counts down the timed game's clock once per tmrTime tick and draws it as counter sprites reading
 * MM:SS, or erases it and shows the infinity sign in games without a clock. tmrTime_Timer changes
 * TimeMinutes and TimeSeconds and then calls Draw_Time, which clamps both at zero before
 * formatting; Draw_Infinity uses LevelDigitSprites[3] for the sign.
 */
#include "play/game_clock.h"

#include <algorithm>
#include <cstdio>

#include "audio/audio.h"
#include "engine/flags.h"
#include "play/list_drawing.h"
#include "play/play_state.h"
#include "render/graphics.h"
#include "session/game_session.h"
#include "window_kit/overlays.h"

namespace {

// Backgrounds go back last sprite first, so where sprites overlap, each saved background is
// restored in the reverse of the order it was stored.
void EraseTime() {
    for (std::size_t i = TimeSprites.size(); i-- > 0;) TimeSprites[i].RestoreBackground(BackBuffer.hDC());
}

}  // namespace

void tmrTime_Timer() {
    if (Puzzle.GameType == kTimedGame && Puzzle.TimeMinutes >= 0) {
        // The post-decrement tests the old value: 3:00 becomes 2:59, and 0:00 leaves TimeMinutes
        // at -1, which the TimeMinutes >= 0 test then keeps from counting further.
        if (Puzzle.TimeSeconds-- == 0) {
            Puzzle.TimeSeconds = 59;
            --Puzzle.TimeMinutes;
        }
        if (Puzzle.TimeMinutes < 0) {
            Puzzle.TimeSeconds = 0;
        } else {
            Draw_Time();
        }
    }
    RotateGameMusic();
}

void Draw_Time() {
    if (Puzzle.GameType != kTimedGame) {
        EraseTime();
        Draw_Infinity(true);
        return;
    }
    Draw_Infinity(false);
    const bool shown = PlayScreen().ShowClock;
    // The clamp writes back into Puzzle, so the -1 minutes left by the last tick never reaches the
    // format.
    Puzzle.TimeMinutes = std::max(Puzzle.TimeMinutes, 0);
    Puzzle.TimeSeconds = std::max(Puzzle.TimeSeconds, 0);
    if (!shown) {
        // The clock still runs and pays its bonus; only the running time is not shown.
        EraseTime();
        for (cSprite& sprite : TimeSprites) ShowCounterSprite(sprite);
        return;
    }
    // Levels stay below an hour; the five positions show MM:SS.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", std::min(Puzzle.TimeMinutes, 99),
                  std::min(Puzzle.TimeSeconds, 59));
    {
        const OverlayLift lift;
        EraseTime();
        int pen = 532;
        for (std::size_t i = 0; i < TimeSprites.size(); ++i)
            pen = DrawCounterGlyph(TimeSprites[i], pen, 125, static_cast<unsigned char>(text[i]), 1);
    }
    for (cSprite& sprite : TimeSprites) ShowCounterSprite(sprite);
}

void Draw_Infinity(bool show) {
    cSprite& sign = LevelDigitSprites[3];
    sign.RestoreBackground(BackBuffer.hDC());
    if (!show) {
        ShowCounterSprite(sign);
        return;
    }
    // Restoring before storing again means repeated shows never save the sign itself as
    // background.
    sign.StoreBackground(BackBuffer.hDC(), 536, 117);
    sign.TransparentDraw(BackBuffer.hDC(), 536, 117, 11, true);
    ShowCounterSprite(sign);
}
