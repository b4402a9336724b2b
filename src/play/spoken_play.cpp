#include "play/spoken_play.h"

#include <vector>

#include "audio/announcement_texts.h"
#include "audio/speech.h"
#include "engine/fit_rules.h"
#include "engine/flags.h"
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

}  // namespace

void SayWordFocus(int index) {
    if (index <= 0) return;
    int place = 0;
    int count = 0;
    PlaceAmong(index, place, count);
    Announce(WordFocusText(Word(index).Text, place, count));
}

void SayPickUp(int index, int column, int row) {
    const WordEntry& word = Word(index);
    if (!IsSet(word.Carried)) return;
    Announce(PickUpText(word.Text, IsSet(word.Vertical)) + ", " +
             CarryText(row + 1, column + 1, WordFitsAt(Puzzle, word, column, row)));
}

void SayCarry(int column, int row, bool turned) {
    const int index = CarriedWord(Puzzle);
    if (index == 0) return;
    const WordEntry& word = Word(index);
    const bool fits = WordFitsAt(Puzzle, word, column, row);
    Announce(turned ? TurnText(IsSet(word.Vertical), row + 1, column + 1, fits)
                    : CarryText(row + 1, column + 1, fits));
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
    const int column = PlacedColumn(Puzzle, word);
    const int row = PlacedRow(Puzzle, word);
    std::vector<char> cells;
    const int length = down ? Puzzle.GridRows : Puzzle.GridColumns;
    for (int k = 0; k < length; ++k) {
        const int32_t letter = down ? Puzzle.Board.Letters(column, k) : Puzzle.Board.Letters(k, row);
        cells.push_back(letter == kCellBlocked ? '#' : letter == 0 ? ' ' : static_cast<char>(letter));
    }
    Announce(LineText(down, (down ? column : row) + 1, cells));
}
