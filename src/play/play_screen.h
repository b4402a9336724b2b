#pragma once
// The play screen's branches of the main window's pointer and key handlers. The window's dispatcher calls
// them only when the application is active (not AppInactive) and, except for the key handler, no window
// window is open. Each bool result says whether the event was used up; on false the dispatcher goes on
// with the screen buttons (press, move, release) or the button commands (click).

// Play screen set-up, from Start_Game after BackBuffer holds the play-screen backdrop: saves the empty
// board and list areas, loads the arrow buttons, makes the knob sprite and puts the scrollbar out of use.
void PlayScreenBuild();

// Press: with InGame, the word scan (pick up the highlighted word; right button turns a carried one);
// while a word is carried nothing else reacts. Then the word-list scrollbar and its arrows.
bool PlayScreenMouseDown(int button, int shift, float x, float y);
// Move: carries the word (used up); with nothing carried and no button held, the highlight under the
// pointer; then the scrollbar (used up while its knob is dragged or its track held).
bool PlayScreenMouseMove(int button, int shift, float x, float y);
// Release: drops the carried word (used up); else the scrollbar release (used up when an arrow was held).
bool PlayScreenMouseUp(int button, int shift, float x, float y);
// Click: counts PlayClicks while InGame; true while a word is carried (the click does nothing more).
bool PlayScreenClick();
// Double click (replaces the second press; the pointer is read from the window): the scrollbar's press
// rules. The window ignores double clicks while a word is carried.
void PlayScreenDblClick();
// Space while a word is carried turns it and sets keyCode to 0; call it whether or not a window is open.
void PlayScreenKeyDown(int& keyCode, int shift);
