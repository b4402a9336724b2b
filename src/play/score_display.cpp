#include "play/score_display.h"

#include <algorithm>
#include <string>

#include "engine/level_end.h"
#include "play/list_drawing.h"
#include "play/word_pictures.h"
#include "render/graphics.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"

void Draw_Score() {
    for (std::size_t i = ScoreSprites.size(); i-- > 0;) ScoreSprites[i].RestoreBackground(BackBuffer.hDC());
    // Six positions: a whole timed game with its time bonuses stays well below a million.
    const std::string text = std::to_string(std::clamp(Puzzle.Score, 0, 999999));
    int pen = 656;
    for (std::size_t i = 0; i < text.size(); ++i)
        pen = DrawCounterGlyph(ScoreSprites[i], pen, 125, static_cast<unsigned char>(text[i]), 1);
    // Every position goes to the window, drawn or put back, so no digit of a longer score stays there.
    for (cSprite& sprite : ScoreSprites) ShowCounterSprite(sprite);
}

bool Check_Level_Completed() {
    if (!LevelSolved(Puzzle)) return false;
    if (Puzzle.LastPlacedWord > 0 && Puzzle.LastPlacedWord <= Puzzle.WordCount) {
        const WordView& view = View(Puzzle.LastPlacedWord);
        BuildWordPicture(Puzzle.LastPlacedWord, false);
        DragSprite.SetSpriteData(&DragBitmap);
        DragSprite.Create();
        DragSprite.DirectBltSprite(BackBuffer.hDC(), view.X, view.Y);
        CopyToWindow(view.X, view.Y, view.Width, view.Height);
    }
    LevelCompletedPending = true;
    Timers().tmrWait.SetEnabled(true);
    return true;
}
