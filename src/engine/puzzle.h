#pragma once
// The puzzle model: the state of one game, owned by whoever plays it (the game session, a test, a server
// thread) and passed to the engine. Fixed-size; a new level overwrites it.
#include <array>
#include <cstdint>
#include <string>

#include "engine/game_type.h"

// Cell codes of the solution grid.
constexpr int32_t kCellBlocked = 32;
constexpr int32_t kCellOpen = 42;  // only while the generator runs

// 16 x 16 cells addressed by (column, row); the flat index is column + row * 16. One spare column and row
// beyond the largest 15 x 15 grid, which the generator writes while it works.
constexpr int kGridStride = 16;
constexpr int kMaxGridSize = 15;
struct CellGrid {
    std::array<int32_t, kGridStride * kGridStride> Cells{};
    int32_t& operator()(int column, int row) { return Cells[column + row * kGridStride]; }
    int32_t operator()(int column, int row) const { return Cells[column + row * kGridStride]; }
};

// The player's view of the cells, three layers in this order.
struct BoardLayers {
    CellGrid Letters;     // 0 empty, 32 blocked, 97..122 the letter shown
    CellGrid Holds;       // words and help letters holding the cell's letter
    CellGrid BonusMarks;  // running bonus words through the cell (0..2)
};

// A word lies in the list, is carried, or lies on the board with its first letter in (Column, Row).
// A carried word keeps a cell while it is over one (a board word over the slot it left, a word moved by
// keys) and has kNoCell otherwise.
constexpr int32_t kNoCell = -1000;
struct WordEntry {
    std::string Text;
    int16_t InList = 0;
    int16_t Carried = 0;
    int16_t Vertical = 0;
    int32_t Column = kNoCell;
    int32_t Row = kNoCell;
};
inline bool HasCell(const WordEntry& word) { return word.Column != kNoCell && word.Row != kNoCell; }

constexpr int kMaxWords = 225;  // Words(1..225); index 0 is never used

struct PuzzleModel {
    // Game parameters.
    int32_t GameType = kClassicGame;
    int32_t Level = 1;
    int32_t GridColumns = 15;
    int32_t GridRows = 15;
    int32_t MinWordLength = 3;
    int32_t MaxWordLength = 12;
    int32_t MaxAcrossWords = -1;
    int32_t MaxDownWords = -1;
    int32_t FirstAcrossRow = 0;
    int32_t FirstDownColumn = 0;
    int32_t HelpLetters = 0;
    int32_t BonusWords = 0;
    int32_t TimeMinutes = 0;
    int32_t TimeSeconds = 0;
    std::string LevelHint1;
    std::string LevelHint2;
    std::string LevelHint3;

    // The crossword.
    CellGrid Solution;
    BoardLayers Board;
    std::array<WordEntry, kMaxWords + 1> Words;

    // Counters and state.
    int32_t WordCount = 0;
    int32_t WordsLeft = 0;
    int32_t LetterCells = 0;
    int32_t Score = 0;
    int32_t LevelScore = 0;
    std::array<int32_t, 2> BonusState{};  // [0] bonus words at the start, [1] bonus time pool (ms)
    int32_t BonusFrame = 0;
    int32_t BonusElapsed = 0;
    int16_t Dragging = 0;
    int16_t AnimateBoard = 0;
    int32_t LastPlacedWord = 0;
};
