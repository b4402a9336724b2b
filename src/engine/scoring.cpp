#include "engine/scoring.h"

#include <algorithm>
#include <string>

#include "engine/list_drawing.h"
#include "engine/puzzle.h"
#include "play/word_moves.h"
#include "render/graphics.h"
#include "shell/form_timers.h"
#include "shell/screen_state.h"

void AddScore(int32_t points) {
    Puzzle.Score += points;
    Puzzle.LevelScore += points;
}

void ChargeScore(int32_t points) {
    const int32_t lost = std::min(points, std::max(Puzzle.Score, 0));
    Puzzle.Score -= lost;
    Puzzle.LevelScore -= lost;
}

int32_t MaxWordScore() { return 90 * Puzzle.BonusState[0] + 10 * Puzzle.WordCount; }

int32_t TimeLeftBonus() {
    return 5 * (60 * std::max(Puzzle.TimeMinutes, 0) + std::max(Puzzle.TimeSeconds, 0));
}

void Draw_Score() {
    for (std::size_t i = ScoreSprites.size(); i-- > 0;) ScoreSprites[i].RestoreBackground(BackBuffer.hDC());
    // Six positions: a whole timed game with its time bonuses stays well below a million.
    const std::string text = std::to_string(std::clamp(Puzzle.Score, 0, 999999));
    int pen = 656;
    for (std::size_t i = 0; i < text.size(); ++i)
        pen = DrawCounterGlyph(ScoreSprites[i], pen, 125, static_cast<unsigned char>(text[i]), 1);
    for (std::size_t i = 0; i < text.size(); ++i) ShowCounterSprite(ScoreSprites[i]);
}

bool Check_Level_Completed() {
    for (int i = 1; i <= Puzzle.WordCount; ++i)
        if (IsSet(Puzzle.Words[static_cast<std::size_t>(i)].InList)) return false;
    if (Puzzle.LastPlacedWord > 0 && Puzzle.LastPlacedWord <= Puzzle.WordCount) {
        const WordEntry& word = Puzzle.Words[static_cast<std::size_t>(Puzzle.LastPlacedWord)];
        BuildWordPicture(word, false);
        DragSprite.SetSpriteData(&DragBitmap);
        DragSprite.Create();
        DragSprite.DirectBltSprite(BackBuffer.hDC(), word.X, word.Y);
        CopyToWindow(word.X, word.Y, word.Width, word.Height);
    }
    LevelCompletedPending = true;
    Timers().tmrWait.SetEnabled(true);
    return true;
}
