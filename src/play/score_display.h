#pragma once
// The running score beside the board, and noticing a solved crossword.

// Draws Score with the score sprites at y 125 from x 656.
void Draw_Score();
// When the list is empty: redraws the last placed word plain, sets LevelCompletedPending and enables
// tmrWait. Returns whether the level was found solved.
bool Check_Level_Completed();
