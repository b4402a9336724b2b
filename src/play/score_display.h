#pragma once
// The running score beside the board, and noticing a solved crossword.

// Draws Score with the score sprites at y 125 from x 656.
void Draw_Score();
// When the rules find the level solved: redraws the last placed word plain, sets LevelCompletedPending
// and enables tmrWait. Returns whether the level was solved.
bool Check_Level_Completed();
