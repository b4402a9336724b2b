#pragma once
// The three screens: each builder draws its backdrop and buttons into BackBuffer, lays out the buttons,
// chooses the music, reveals the picture and sets its screen flag. The caller has covered the old screen.

void Start_Menu();
void Start_Game();
void Start_New_Game();
void Start_HoF();

// Art and data loaded once at start-up, behind the splash.
void LoadGameData();

// Play-screen actions of the dispatcher.
void HandleLevelCompleted();
void HandlePlayScreenButton(int index);
