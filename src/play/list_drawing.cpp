/*
 * Draws the word list panel and the level headline into BackBuffer, and copies them to the window
 * unless DrawBufferOnly is set. Draw_List repeats a drawing pass that starts at the scroll
 * position ListScroll.Bar.Value, fills up to bar.Min rows with in-list words, and records each
 * drawn word's rectangle in its view. DrawCounterGlyph places one font sprite per character; here
 * it draws the level number.
 */
#include "play/list_drawing.h"

#include <cmath>
#include <string>

#include "engine/game_math.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/game_session.h"

namespace {

void CopyOut(int x, int y, int w, int h) {
    if (!DrawBufferOnly) CopyToWindow(x, y, w, h);
}

// One pass; false when Value had to come up and the list must be drawn again.
bool DrawListOnce() {
    SliderEntry& bar = ListScroll.Bar;
    BackBuffer.hDC().Blit(kListX, kListY, kListWidth, kListHeight, ListBackground.hDC(), 0, 0);
    int k = 0;
    int j = 0;
    int i = 1;
    // i walks words 1..WordCount, k counts the in-list words seen and j the rows filled. Words
    // before position Value are hidden, so Value 3 hides the first two in-list words.
    for (; i <= Puzzle.WordCount && j < bar.Min; ++i) {
        WordEntry& word = Puzzle.Words[static_cast<std::size_t>(i)];
        if (!IsSet(word.InList)) continue;
        ++k;
        WordView& view = View(i);
        if (bar.Value > static_cast<float>(k)) {
            view.Shown = kFalse;
            continue;
        }
        // A carried word still takes its row (j advances) but is not drawn, and its view keeps the
        // rectangle it has while carried.
        if (!IsSet(word.Carried)) {
            const int y = kListY + kListRowHeight * j;
            for (std::size_t l = 0; l < word.Text.size(); ++l)
                SmallTileSheet.DirectBltSprite(BackBuffer.hDC(),
                                               kListX + kSmallTileSize * static_cast<int>(l), y,
                                               LetterTile(static_cast<unsigned char>(word.Text[l])));
            view.X = kListX;
            view.Y = y;
            view.Width = kSmallTileSize * static_cast<int32_t>(word.Text.size());
            view.Height = kSmallTileSize;
            view.Shown = kTrue;
        }
        ++j;
    }
    // In-list words beyond the last filled row are marked not shown.
    for (; i <= Puzzle.WordCount; ++i) {
        if (IsSet(Puzzle.Words[static_cast<std::size_t>(i)].InList)) View(i).Shown = kFalse;
    }
    // Example: with Min 12 and 14 in-list words at Value 5, only 10 rows fill, so Value falls to 4
    // and then to 3, where all 12 rows fill and the pass succeeds.
    if (bar.Value > 1 && j < bar.Min) {
        bar.Value -= 1;
        bar.KnobOffsetY = (bar.Value - 1) * bar.PixelsPerUnit;
        return false;
    }
    return true;
}

void EraseSprite(cSprite& sprite) { sprite.RestoreBackground(BackBuffer.hDC()); }

}  // namespace

void ShowCounterSprite(cSprite& sprite) {
    if (!DrawBufferOnly) PresentSprite(sprite);
}

int DrawCounterGlyph(cSprite& sprite, int pen, int y, unsigned char code, int font) {
    cSpriteBitmaps& sheet = Fonts[static_cast<std::size_t>(font)];
    // Cells are numbered from code 47, so '0' (48) is cell 1 and ':' (58) is cell 11; codes at or
    // below 47, or above 303, get a width of 0.
    const int cell = code - 47;
    const int glyph = cell >= 1 && cell <= 256
                          ? FontWidths[static_cast<std::size_t>(cell)][static_cast<std::size_t>(font)]
                          : 0;
    // The cell is centred over the glyph: a 6-pixel glyph in a 16-pixel cell starts (16 - 6) / 2 =
    // 5 pixels left of the pen.
    const int x = pen - FloorDiv(sheet.CellWidth() - glyph, 2);
    sprite.StoreBackground(BackBuffer.hDC(), x, y);
    sprite.TransparentDraw(BackBuffer.hDC(), x, y, cell, true);
    return pen + glyph;
}

bool DrawnAsListRow(const WordView& view) { return view.Height == kSmallTileSize; }

void Draw_List() {
    // Each pass lowers Value by one; a list never needs more passes than it has words.
    for (int pass = 0; pass <= kMaxWords && !DrawListOnce(); ++pass) {
    }
    CopyOut(kListX, kListY, kListWidth, kListHeight);
}

void Draw_Level() {
    for (int i = 2; i >= 0; --i) EraseSprite(LevelDigitSprites[static_cast<std::size_t>(i)]);
    for (int i = 1; i >= 0; --i) EraseSprite(HeadlineSprites[static_cast<std::size_t>(i)]);
    if (!PlaysLevels(Puzzle.GameType)) {
        cSprite& headline = HeadlineSprites[1];
        const int x = 532 + FloorDiv(114 - GameHeaderSheet.CellWidth(), 2);
        // A daily played again says so all the time it is on the board.
        const int cell = Puzzle.GameType == kSingleGame ? 2 : (Game().Identity.Practice ? 4 : 3);
        headline.StoreBackground(BackBuffer.hDC(), x, 73);
        headline.TransparentDraw(BackBuffer.hDC(), x, 73, cell, true);
        ShowCounterSprite(headline);
        return;
    }
    const std::string number = std::to_string(Puzzle.Level);
    const int w = MeasureText(number, 2);
    // The number's width is centred in a 42-pixel span from x 532; the digits start 72 pixels
    // right of the headline's x.
    const int x0 = 532 + FloorDiv(42 - w, 2);
    cSprite& headline = HeadlineSprites[0];
    headline.StoreBackground(BackBuffer.hDC(), x0, 81);
    headline.TransparentDraw(BackBuffer.hDC(), x0, 81, 1, true);
    int pen = x0 + 72;
    // At most three digits are drawn, one for each of the three LevelDigitSprites erased above.
    for (std::size_t i = 0; i < number.size() && i < 3; ++i)
        pen = DrawCounterGlyph(LevelDigitSprites[i], pen, 80, static_cast<unsigned char>(number[i]), 2);
    ShowCounterSprite(headline);
    for (std::size_t i = 0; i < number.size() && i < 3; ++i) ShowCounterSprite(LevelDigitSprites[i]);
}
