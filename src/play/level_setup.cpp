#include "play/level_setup.h"

#include <algorithm>
#include <optional>
#include <string>

#include "audio/announcement_texts.h"
#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "audio/speech.h"
#include "dialogs/overlays.h"
#include "engine/levels.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "play/game_clock.h"
#include "play/generator_show.h"
#include "play/list_drawing.h"
#include "play/list_scrollbar.h"
#include "play/score_display.h"
#include "play/word_slots.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/form_timers.h"
#include "session/screen_state.h"
#include "session/timing.h"

namespace {

bool HoldsLetter(int column, int row) {
    if (column < 0 || row < 0 || column >= Puzzle.GridColumns || row >= Puzzle.GridRows) return false;
    const int32_t cell = Puzzle.Solution(column, row);
    return cell >= 'a' && cell <= 'z';
}

int CellCount() { return Puzzle.GridColumns * Puzzle.GridRows; }

void DrawCell(int column, int row, int tile) {
    TileSheet.DirectBltSprite(BackBuffer.hDC(), CellX(column), CellY(row), tile);
    if (IsSet(Puzzle.AnimateBoard)) CopyToWindow(CellX(column), CellY(row), kCellSize, kCellSize);
}

// While the board animates: a pause after each cell on small grids, after each row on large ones.
// With Reduce Motion the board is wiped and filled at once.
void AnimatePause(int perCellTotal, int perRowTotal, bool rowEnd) {
    if (!IsSet(Puzzle.AnimateBoard) || Screens().ReduceMotion) return;
    const int cells = CellCount();
    if (cells < 100) {
        if (!rowEnd) Wait(perCellTotal / cells, true);
    } else if (rowEnd) {
        Wait(perRowTotal / cells, true);
    }
}

void CopyBoardArea() { CopyToWindow(kBoardAreaX, kBoardAreaY, kBoardAreaSize, kBoardAreaSize); }

// An animated board lets events run between cells, so nothing may be lifted across it; an instant redraw
// (suspending and resuming) keeps the carried word and the windows on top.
class UnanimatedOverlayLift {
  public:
    UnanimatedOverlayLift() {
        if (!IsSet(Puzzle.AnimateBoard)) lift_.emplace();
    }

  private:
    std::optional<OverlayLift> lift_;
};

void DrawFrame() {
    platform::Canvas& back = BackBuffer.hDC();
    const platform::Canvas& misc = MiscBitmap.hDC();
    const int x = BoardOriginX();
    const int y = BoardOriginY();
    const int w = kCellSize * Puzzle.GridColumns;
    const int h = kCellSize * Puzzle.GridRows;
    for (int c = 0; c < Puzzle.GridColumns; ++c) {
        back.Blit(x + kCellSize * c, y - 6, 23, 7, misc, 34, 0);
        back.Blit(x + kCellSize * c, y + h, 23, 7, misc, 34, 7);
    }
    for (int r = 0; r < Puzzle.GridRows; ++r) {
        back.Blit(x - 6, y + kCellSize * r, 7, 23, misc, 20, 0);
        back.Blit(x + w, y + kCellSize * r, 7, 23, misc, 27, 0);
    }
    back.Blit(x - 6, y - 6, 10, 10, misc, 0, 0);
    back.Blit(x + w - 3, y - 6, 10, 10, misc, 10, 0);
    back.Blit(x - 6, y + h - 3, 10, 10, misc, 0, 10);
    back.Blit(x + w - 3, y + h - 3, 10, 10, misc, 10, 10);
}

// Starts the level's play timers; the hints only on a fresh level.
void StartPlayTimers() {
    Puzzle.BonusElapsed = 0;
    Timers().tmrTime.SetEnabled(true);
    if (Puzzle.BonusWords > 0) Timers().tmrBonus_Words.SetEnabled(true);
}

void ResetListPosition() {
    ListScroll.Bar.Value = 1;
    ListScroll.Bar.KnobOffsetY = 0;
}

}  // namespace

void DrawEmptyBoard() {
    const UnanimatedOverlayLift lift;
    BackBuffer.hDC().Blit(kBoardAreaX, kBoardAreaY, kBoardAreaSize, kBoardAreaSize, BoardBackground.hDC(), 0,
                          0);
    DrawFrame();
    for (int r = 0; r < Puzzle.GridRows; ++r) {
        for (int c = 0; c < Puzzle.GridColumns; ++c) {
            DrawCell(c, r, kTileBlocked);
            AnimatePause(400, 0, false);
        }
        AnimatePause(0, 5000, true);
    }
    CopyBoardArea();
}

void RedrawBoard() {
    const UnanimatedOverlayLift lift;
    for (int r = 0; r < Puzzle.GridRows; ++r) {
        for (int c = 0; c < Puzzle.GridColumns; ++c) {
            const int32_t letter = Puzzle.Board.Letters(c, r);
            int tile = kTileEmpty;
            if (letter == kCellBlocked) {
                tile = kTileBlocked;
            } else if (letter != 0) {
                tile = LetterTile(letter);
            } else if (Puzzle.Board.BonusMarks(c, r) != 0) {
                tile = BonusCellTile();
            }
            TileSheet.DirectBltSprite(BackBuffer.hDC(), CellX(c), CellY(r), tile);
            CopyToWindow(CellX(c), CellY(r), kCellSize, kCellSize);
            AnimatePause(600, 0, false);
        }
        AnimatePause(0, 7000, true);
    }
    CopyBoardArea();
}

void MarkBonusWords() {
    if (Puzzle.BonusWords == 0 || Puzzle.WordCount == 0) {
        Puzzle.BonusWords = 0;
        return;
    }
    const double share = static_cast<double>(Puzzle.BonusWords) / Puzzle.WordCount;
    int marked = 0;
    auto& marks = Puzzle.Board.BonusMarks;
    for (int pass = 0; pass < 6 && marked < Puzzle.BonusWords; ++pass) {
        for (int r = 0; r < Puzzle.GridRows && marked < Puzzle.BonusWords; ++r) {
            for (int c = 0; c < Puzzle.GridColumns && marked < Puzzle.BonusWords; ++c) {
                if (marks(c, r) >= 2) continue;
                int dc = 0;
                int dr = 0;
                const bool acrossStart = HoldsLetter(c, r) && HoldsLetter(c + 1, r) &&
                                         (c == 0 || !HoldsLetter(c - 1, r)) && c < Puzzle.GridColumns - 1;
                if (acrossStart) {
                    if (marks(c + 1, r) == 0) dc = 1;
                } else if (HoldsLetter(c, r) && HoldsLetter(c, r + 1) && (r == 0 || !HoldsLetter(c, r - 1)) &&
                           r < Puzzle.GridRows - 1) {
                    if (marks(c, r + 1) == 0) dr = 1;
                }
                if (!(share > Rnd()) || (dc == 0 && dr == 0)) continue;
                for (int cc = c, rr = r; HoldsLetter(cc, rr); cc += dc, rr += dr) marks(cc, rr) += 1;
                ++marked;
            }
        }
    }
    Puzzle.BonusWords = marked;
    if (marked > 0) PlaySample(kSoundBonusMarked);
}

void PlaceHelpLetters() {
    if (Puzzle.HelpLetters == 0 || Puzzle.LetterCells == 0) {
        Puzzle.HelpLetters = 0;
        return;
    }
    const double share = static_cast<double>(Puzzle.HelpLetters) / Puzzle.LetterCells * 3;
    int placed = 0;
    for (int pass = 0; pass < 6 && placed < Puzzle.HelpLetters; ++pass) {
        for (int r = 0; r < Puzzle.GridRows && placed < Puzzle.HelpLetters; ++r) {
            for (int c = 0; c < Puzzle.GridColumns && placed < Puzzle.HelpLetters; ++c) {
                if (!HoldsLetter(c, r) || Puzzle.Board.BonusMarks(c, r) != 0 || Puzzle.Board.Holds(c, r) != 0)
                    continue;
                const bool crossing =
                    HoldsLetter(c == 0 ? c + 1 : c - 1, r) && HoldsLetter(c, r == 0 ? r + 1 : r - 1);
                if (!(share > Rnd()) || !crossing) continue;
                Puzzle.Board.Letters(c, r) = Puzzle.Solution(c, r);
                Puzzle.Board.Holds(c, r) = 1;
                TileSheet.DirectBltSprite(BackBuffer.hDC(), CellX(c), CellY(r),
                                          LetterTile(Puzzle.Solution(c, r)));
                ++placed;
            }
        }
    }
    Puzzle.HelpLetters = placed;
    CopyBoardArea();
}

void SortWordList() {
    auto before = [](const std::string& a, const std::string& b) {
        return a.size() > b.size() || (a.size() == b.size() && a < b);
    };
    for (int i = 2; i <= Puzzle.WordCount; ++i) {
        std::string text = std::move(Puzzle.Words[static_cast<std::size_t>(i)].Text);
        int j = i - 1;
        for (; j >= 1 && before(text, Puzzle.Words[static_cast<std::size_t>(j)].Text); --j)
            Puzzle.Words[static_cast<std::size_t>(j + 1)].Text =
                std::move(Puzzle.Words[static_cast<std::size_t>(j)].Text);
        Puzzle.Words[static_cast<std::size_t>(j + 1)].Text = std::move(text);
    }
    for (int i = 1; i <= Puzzle.WordCount; ++i) Puzzle.Words[static_cast<std::size_t>(i)].InList = kTrue;
}

int Start_New_Level() {
    RandomizeFromClock();
    if (PlaysLevels(Puzzle.GameType)) {
        UseLevelParameters(Levels[static_cast<std::size_t>(std::clamp(Puzzle.Level, 1, kLevelCount))]);
    }
    Puzzle.BonusState[0] = Puzzle.BonusWords;
    Puzzle.LevelScore = 0;
    BackBuffer.hDC().Blit(kListX, kListY, kListWidth, kListHeight, ListBackground.hDC(), 0, 0);
    Draw_Level();
    Draw_Time();
    Draw_Score();
    Puzzle.LastPlacedWord = 0;
    Puzzle.WordsLeft = 0;
    Puzzle.Dragging = kFalse;
    ResetListPosition();
    Scrollbar_Reinit();
    Draw_Scrollbar();
    DrawEmptyBoard();
    GenerateLevelCrossword(GeneratorOnBoard());
    MarkBonusWords();
    PlaceHelpLetters();
    SortWordList();
    Puzzle.WordsLeft = Puzzle.WordCount;
    Puzzle.BonusState[0] = Puzzle.BonusWords;
    Scrollbar_Reinit();
    Draw_List();
    Draw_Scrollbar();
    const int32_t u = Puzzle.BonusWords;
    const int32_t level = Puzzle.Level;
    if (u >= 3) Puzzle.BonusState[1] = (u - 2) * 30000 + 50 * level;
    if (u >= 2) Puzzle.BonusState[1] += 20000 + 150 * level;
    if (u >= 1) Puzzle.BonusState[1] += 12000 + 200 * level;
    StartPlayTimers();
    Announce(LevelStartText(Puzzle.Level, Puzzle.WordCount, Puzzle.HelpLetters, Puzzle.BonusWords));
    if (PlaysLevels(Puzzle.GameType) && LevelSetup.HintsOption &&
        !(Puzzle.GameType == kClassicGame && Puzzle.Level == 7) && !Puzzle.LevelHint1.empty()) {
        Timers().tmrGame_Hints.SetInterval(1000);
        Timers().tmrGame_Hints.SetEnabled(true);
    }
    return 0;
}

void Continue_on_Level() {
    DrawEmptyBoard();
    Puzzle.AnimateBoard = kTrue;
    RedrawBoard();
    Puzzle.AnimateBoard = kFalse;
    Puzzle.LastPlacedWord = 0;
    Puzzle.Dragging = kFalse;
    ResetListPosition();
    Scrollbar_Reinit();
    Draw_List();
    Draw_Scrollbar();
    StartPlayTimers();
}
