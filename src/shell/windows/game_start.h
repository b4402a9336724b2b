#pragma once
// The start of a game from the menu: the play screen, then the first level's introduction, the question
// whether to continue a saved game, or the custom-crossword form.
#include <cstdint>

// The chosen game's play screen, revealed, and what comes first for it.
void Start_Game();
// Level 1 of a classic or timed game, or the form for a single game.
void Start_New_Game();

void OpenStartNewGameWindow();
void StartNewGameCommand(int32_t command);
// "start new game?": the saved game's data are those of the model just read.
void OpenContinueGameWindow();
void ContinueGameCommand(int32_t command);
void OpenSingleGameWindow();
void SingleGameCommand(int32_t command);
