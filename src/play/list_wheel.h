#pragma once
// The mouse wheel over the word list: one row per notch, as a click on an arrow would move it.

// Scrolls when the pointer (x, y) is over the list or its scrollbar on the play screen and the bar is in
// use, and no word is carried; notches > 0 scroll up.
void ListWheelScroll(int notches, float x, float y);
