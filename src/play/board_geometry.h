#pragma once
// The board on the 800 x 600 screen: 23-pixel cells, the grid centred in the board area. The rules know
// cells only; the play screen turns them into pixels and back here.
#include "engine/word_move_rules.h"

constexpr int kCellSize = 23;
constexpr int kBoardAreaX = 83;
constexpr int kBoardAreaY = 81;
constexpr int kBoardAreaSize = 358;
// A drop takes the first cell whose corner lies strictly within this many pixels of the word's corner.
constexpr int kSnapTolerance = 20;

int BoardOriginX(const PuzzleModel& model);
int BoardOriginY(const PuzzleModel& model);
int CellX(const PuzzleModel& model, int column);
int CellY(const PuzzleModel& model, int row);

// Of the game's model.
int BoardOriginX();
int BoardOriginY();
int CellX(int column);
int CellY(int row);

// The grid's cells whose corners lie strictly within kSnapTolerance of the corner (x, y): the cells a drop
// there tries, in the rules' order.
CellBlock CellsNear(const PuzzleModel& model, int x, int y);
