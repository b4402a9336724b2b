#pragma once
// The three screens: each builder draws its backdrop and buttons into BackBuffer, lays out the buttons,
// chooses the music, reveals the picture and sets its screen flag. The caller has covered the old screen.

void Start_Menu();
void Start_HoF();
// The play screen in BackBuffer with the saved game of the chosen kind read (nothing revealed yet); the
// game start (shell/windows/game_start.h) goes on from there.
void BuildGameScreen();
// The level, time and score counters, into BackBuffer only: the screen is revealed afterwards.
void DrawCountersIntoBackBuffer();
// The hall-of-fame screen's local tab: selected, and the local tables drawn.
void SelectLocalHallOfFameTab();

// Art and data loaded once at start-up, behind the splash.
void LoadGameData();
