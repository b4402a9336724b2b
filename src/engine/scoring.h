#pragma once
// Scores: every move's points, the running score beside the board, and noticing a solved crossword.
#include <cstdint>

// A gain goes to Score and LevelScore alike.
void AddScore(int32_t points);
// A cost never takes Score below 0; LevelScore loses exactly what Score lost.
void ChargeScore(int32_t points);
// The best word score of the level: 90 per bonus word it started with plus 10 per word.
int32_t MaxWordScore();
// Timed game: 5 points per second left, run-out minutes counting as 0.
int32_t TimeLeftBonus();

// Draws Score with the score sprites at y 125 from x 656.
void Draw_Score();
// When the list is empty: redraws the last placed word plain, sets LevelCompletedPending and enables
// tmrWait. Returns whether the level was found solved.
bool Check_Level_Completed();
