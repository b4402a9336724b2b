#pragma once
// The start of a game from the menu: the play screen, then the first level's introduction, the question
// whether to continue a saved game, or the custom-crossword form.

// The chosen game's play screen, revealed, and what comes first for it.
void Start_Game();
// Level 1 of a classic or timed game, or the form for a single game.
void Start_New_Game();
