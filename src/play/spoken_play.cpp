#include "play/spoken_play.h"

#include <algorithm>
#include <vector>

#include "audio/announcement_texts.h"
#include "audio/speech.h"
#include "engine/flags.h"
#include "engine/game_math.h"
#include "play/board_geometry.h"
#include "play/play_state.h"
#include "session/game_session.h"

namespace {

const WordEntry& Word(int index) { return Puzzle.Words[static_cast<std::size_t>(index)]; }

// A word's place among the words of the list, or among those on the grid.
void PlaceAmong(int index, int& place, int& count) {
    const bool inList = IsSet(Word(index).InList);
    place = 0;
    count = 0;
    for (int i = 1; i <= Puzzle.WordCount; ++i) {
        const WordEntry& w = Word(i);
        if (IsSet(w.InList) != inList || IsSet(w.Carried)) continue;
        ++count;
        if (i == index) place = count;
    }
}

struct CarriedCell {
    bool overGrid = false;
    int column = -1;
    int row = -1;
    bool fits = false;
};

// Where the carried word lies: the first cell near its corner where it fits, the one a drop tries, else
// the nearest cell when it is over the grid at all.
CarriedCell CellOf(int index) {
    const WordView& view = View(index);
    const DropDecision drop = DecideDrop(Puzzle, Word(index), CellsNear(Puzzle, view.X, view.Y));
    if (drop.outcome == DropOutcome::OffGrid) return {};
    if (drop.outcome != DropOutcome::NoFit) return {true, drop.column, drop.row, true};
    const auto nearest = [](int offset, int count) {
        return std::clamp(FloorDiv(offset + kCellSize / 2, kCellSize), 0, count - 1);
    };
    return {true, nearest(view.X - CellX(0), Puzzle.GridColumns), nearest(view.Y - CellY(0), Puzzle.GridRows),
            false};
}

// The cell last said, so that the pointer's many small moves within one cell are said once.
void RememberSaid(const CarriedCell& cell) {
    WordMoves.SaidColumn = cell.column;
    WordMoves.SaidRow = cell.row;
}

}  // namespace

void SayWordFocus(int index) {
    if (index <= 0) return;
    int place = 0;
    int count = 0;
    PlaceAmong(index, place, count);
    Announce(WordFocusText(Word(index).Text, place, count));
}

void SayPickUp(int index) {
    const WordEntry& word = Word(index);
    if (!IsSet(word.Carried)) return;
    const CarriedCell cell = CellOf(index);
    RememberSaid(cell);
    const std::string picked = PickUpText(word.Text, IsSet(word.Vertical));
    Announce(cell.overGrid ? picked + ", " + CarryText(cell.row + 1, cell.column + 1, cell.fits) : picked);
}

void SayCarry(bool turned) {
    const int index = CarriedWord(Puzzle);
    if (index == 0) return;
    const WordEntry& word = Word(index);
    const CarriedCell cell = CellOf(index);
    RememberSaid(cell);
    if (!cell.overGrid) {
        // Away from the grid only a turn has news: the word's new direction.
        if (turned) Announce(PickUpText(word.Text, IsSet(word.Vertical)));
        return;
    }
    const int row = cell.row + 1;
    const int column = cell.column + 1;
    Announce(turned ? TurnText(IsSet(word.Vertical), row, column, cell.fits)
                    : CarryText(row, column, cell.fits));
}

void SayCarryOnNewCell() {
    // Called for every pointer event: with Speak off it does no work at all.
    if (!Speech().Enabled) return;
    const int index = CarriedWord(Puzzle);
    if (index == 0) return;
    const CarriedCell cell = CellOf(index);
    if (cell.column == WordMoves.SaidColumn && cell.row == WordMoves.SaidRow) return;
    SayCarry(false);
}

void SayDropOutcome(const WordMoveResult& result, int scoreBefore) {
    if (!result.applied) return;
    const std::string& text = Word(result.word).Text;
    switch (result.drop.outcome) {
        case DropOutcome::Placed:
            Announce(PlacedText(text, result.drop.bonusSlot, Puzzle.Score - scoreBefore, Puzzle.Score));
            break;
        case DropOutcome::NoFit:
        case DropOutcome::BonusRefused:
            Announce(NoFitText());
            break;
        case DropOutcome::OffGrid:
            Announce(ReturnedText(text));
            break;
    }
}

void SayLineThrough(int index) {
    if (index <= 0) return;
    const WordEntry& word = Word(index);
    // A word carried from the list still counts as a list word; it is read where it is carried.
    if (IsSet(word.InList) && !IsSet(word.Carried)) return;
    const bool down = IsSet(word.Vertical);
    // A carried word is read on the line nearest its picture, kept within the grid.
    const WordView& view = View(index);
    const auto nearest = [](int offset, int count) {
        return std::clamp(RoundHalfEven(offset / static_cast<double>(kCellSize)), 0, count - 1);
    };
    const bool carried = IsSet(word.Carried);
    const int column = carried ? nearest(view.X - CellX(0), Puzzle.GridColumns) : word.Column;
    const int row = carried ? nearest(view.Y - CellY(0), Puzzle.GridRows) : word.Row;
    std::vector<char> cells;
    const int length = down ? Puzzle.GridRows : Puzzle.GridColumns;
    for (int k = 0; k < length; ++k) {
        const int32_t letter = down ? Puzzle.Board.Letters(column, k) : Puzzle.Board.Letters(k, row);
        cells.push_back(letter == kCellBlocked ? '#' : letter == 0 ? ' ' : static_cast<char>(letter));
    }
    Announce(LineText(down, (down ? column : row) + 1, cells));
}
