#pragma once
// The play screen's stops for the keyboard focus: the words of the list and the words placed on the
// board. The shell's focus ring asks for them here and keeps only its buttons itself.
#include <vector>

enum class WordPlace { List, Board };

struct WordStop {
    WordPlace place = WordPlace::List;
    int word = 0;
};

// Whether the words take the focus now: in a game, and not once it is solved while nothing is carried.
bool WordsTakeFocus();
// Words(index) is a stop of that place (a list word, or a placed word on screen).
bool IsWordStop(WordPlace place, int index);
// The next word of the place from index in direction step (wrapping), or 0 when the place has none.
int NextWordStop(WordPlace place, int index, int step);
// The list's stop, then the board's, in Tab order: each keeps the word kept[place] when it is still one of
// that place's (0: the first word of the place); a place with no word has no stop.
std::vector<WordStop> WordStops(int keptListWord, int keptBoardWord);
// The focus drawn on a word or taken off it: a list word scrolled out of sight comes into view first.
void ShowWordFocus(const WordStop& stop, bool focused);
