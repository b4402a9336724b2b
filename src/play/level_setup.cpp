/*
 * Puts a level on the play screen. Start_New_Level picks the parameters, resets the list, counters
 * and scrollbar, draws the framed empty board, builds the crossword through the on-board show
 * hooks, draws help letters and the list, then starts the timers and announces the level.
 * Continue_on_Level redraws a restored board instead. Board cells go to BackBuffer one at a time;
 * with Puzzle.AnimateBoard set, each cell is also copied to the window and paced, otherwise the
 * whole board area is copied once at the end.
 */
#include "play/level_setup.h"

#include <algorithm>
#include <optional>
#include <string>

#include "audio/announcement_texts.h"
#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "audio/speech.h"
#include "base/clock.h"
#include "engine/level_build.h"
#include "engine/levels.h"
#include "engine/puzzle_code.h"
#include "engine/random.h"
#include "play/board_geometry.h"
#include "play/game_clock.h"
#include "play/generator_show.h"
#include "play/list_drawing.h"
#include "play/list_scrollbar.h"
#include "play/score_display.h"
#include "play/word_slots.h"
#include "play/word_views.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "window_kit/overlays.h"

namespace {

int CellCount() { return Puzzle.GridColumns * Puzzle.GridRows; }

void DrawCell(int column, int row, int tile) {
    TileSheet.DirectBltSprite(BackBuffer.hDC(), CellX(column), CellY(row), tile);
    // Only an animated board copies each cell as it goes; otherwise the caller's final
    // CopyBoardArea shows all cells together.
    if (IsSet(Puzzle.AnimateBoard)) CopyToWindow(CellX(column), CellY(row), kCellSize, kCellSize);
}

// While the board animates: a pause after each cell on small grids, after each row on large ones.
// With Reduce Motion the board is wiped and filled at once.
void AnimatePause(int perCellTotal, int perRowTotal, bool rowEnd) {
    if (!IsSet(Puzzle.AnimateBoard) || Screens().ReduceMotion) return;
    const int cells = CellCount();
    // The totals are spread over the cell count: a 9x9 grid (81 cells) given 400 ms waits 400/81 =
    // 4 ms after each cell, while a 12x12 grid (144) given 5000 ms waits 5000/144 = 34 ms after
    // each of its 12 rows, about 408 ms in all.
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

// The strips come from MiscBitmap: 23x7 pieces above and below each column and 7x23 pieces left
// and right of each row. The four 10x10 corners are drawn last so they cover the places where the
// strips meet.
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
    // tmrBonus_Words is enabled only when the level has bonus words; BonusElapsed restarts at zero
    // on every start, fresh or restored.
    Puzzle.BonusElapsed = 0;
    Timers().tmrTime.SetEnabled(true);
    if (Puzzle.BonusWords > 0) Timers().tmrBonus_Words.SetEnabled(true);
}

void ResetListPosition() {
    // Value 1 is the top of the list, where the knob offset (Value - 1) * PixelsPerUnit is zero.
    ListScroll.Bar.Value = 1;
    ListScroll.Bar.KnobOffsetY = 0;
}

}  // namespace

void DrawEmptyBoard() {
    // The whole saved backdrop is copied over the board area first, so any earlier grid, frame or
    // tiles disappear before the new frame and blocked cells are drawn.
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
            // A letter outranks a bonus mark: the bonus tile shows only on a cell that holds no
            // letter.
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
            // Unlike DrawCell, each cell is copied to the window whether or not the board
            // animates.
            CopyToWindow(CellX(c), CellY(r), kCellSize, kCellSize);
            AnimatePause(600, 0, false);
        }
        AnimatePause(0, 7000, true);
    }
    CopyBoardArea();
}

// Draws the help letters the engine put on the empty board.
void DrawHelpLetters() {
    for (int r = 0; r < Puzzle.GridRows; ++r)
        for (int c = 0; c < Puzzle.GridColumns; ++c)
            if (Puzzle.Board.Holds(c, r) != 0)
                TileSheet.DirectBltSprite(BackBuffer.hDC(), CellX(c), CellY(r),
                                          LetterTile(Puzzle.Board.Letters(c, r)));
    CopyBoardArea();
}

void StartLevelTally() { Tally = {base::CurrentClock().NowMs(), PlayClicks}; }

int Start_New_Level() {
    // Dice is reseeded from the clock on every new level, and codeDraws is always built, even for
    // games that do not play a code.
    Game().Dice = Random(ClockSeed());
    // A code's crossword and no other: its parameters, and every draw of the build from its own generator
    // seeded by the code (the sounds played while it builds draw from the game's).
    const bool coded = PlaysPuzzleCode(Puzzle.GameType);
    Random codeDraws(Game().Identity.Parameters.Seed);
    if (coded) {
        UseLevelParameters(Puzzle, PuzzleLevel(Game().Identity.Parameters));
    } else {
        UseLevelParameters(Puzzle,
                           Levels[static_cast<std::size_t>(std::clamp(Puzzle.Level, 1, kLevelCount))]);
    }
    StartLevel(Puzzle);
    StartLevelTally();
    BackBuffer.hDC().Blit(kListX, kListY, kListWidth, kListHeight, ListBackground.hDC(), 0, 0);
    Draw_Level();
    Draw_Time();
    Draw_Score();
    ResetListPosition();
    // This call comes before the build; the second call after it reads WordsLeft again, so Max
    // follows the words the build leaves.
    Scrollbar_Reinit();
    Draw_Scrollbar();
    DrawEmptyBoard();
    // A positive return from the build plays the bonus-marked sound once, whatever the count.
    if (BuildLevelCrossword(Puzzle, GameWordList(), coded ? codeDraws : Game().Dice, GeneratorOnBoard()) > 0)
        PlaySample(kSoundBonusMarked);
    if (Puzzle.HelpLetters > 0) DrawHelpLetters();
    Scrollbar_Reinit();
    Draw_List();
    Draw_Scrollbar();
    StartPlayTimers();
    Announce(LevelStartText(Puzzle.Level, Puzzle.WordCount, Puzzle.HelpLetters, Puzzle.BonusWords));
    // Hints start only in level-playing games with the option on and a first hint line, never on
    // classic level 7; the 1000 ms interval marks the timer's first tick as the one that types
    // them.
    if (PlaysLevels(Puzzle.GameType) && LevelSetup.HintsOption &&
        !(Puzzle.GameType == kClassicGame && Puzzle.Level == 7) && !Puzzle.LevelHint1.empty()) {
        Timers().tmrGame_Hints.SetInterval(1000);
        Timers().tmrGame_Hints.SetEnabled(true);
    }
    return 0;
}

void Continue_on_Level() {
    ShowBoardWords();
    StartLevelTally();
    DrawEmptyBoard();
    // Animation is forced on just for this redraw and cleared after it, so the restored letters
    // appear cell by cell unless Reduce Motion is on.
    Puzzle.AnimateBoard = kTrue;
    RedrawBoard();
    Puzzle.AnimateBoard = kFalse;
    // No word is left marked as just placed or as being dragged after the restore.
    Puzzle.LastPlacedWord = 0;
    Puzzle.Dragging = kFalse;
    ResetListPosition();
    Scrollbar_Reinit();
    Draw_List();
    Draw_Scrollbar();
    StartPlayTimers();
}
