/*
 * Supplies the play screen's keyboard-focus stops: list words, and board words that are on screen.
 * WordStops gives at most one stop per place, keeping a remembered word while it still qualifies
 * and otherwise taking the first word NextWordStop finds from index 0. ShowWordFocus draws the
 * focus through the shared hover highlight.
 */
#include "play/word_focus.h"

#include "engine/flags.h"
#include "play/list_scrollbar.h"
#include "play/play_state.h"
#include "play/word_moves.h"
#include "session/game_session.h"
#include "session/screen_state.h"

namespace {

bool InList(int index) { return IsSet(Puzzle.Words[static_cast<std::size_t>(index)].InList); }

// A list word scrolled out of view comes into it, as the arrows would bring it.
void ScrollIntoView(int index) {
    // Each pass steps the bar one notch up when no list word is shown or the word lies above the
    // first shown one, else down; a step that leaves the value unchanged means the bar is at its
    // end, which ends the loop.
    while (!IsSet(View(index).Shown)) {
        int firstShown = 0;
        for (int i = 1; i <= Puzzle.WordCount && firstShown == 0; ++i)
            if (InList(i) && IsSet(View(i).Shown)) firstShown = i;
        const float value = ListScroll.Bar.Value;
        Scrollbar_StepBy(firstShown == 0 || index < firstShown ? -1 : 1);
        if (ListScroll.Bar.Value == value) return;
    }
}

}  // namespace

bool WordsTakeFocus() { return InGame && !(LevelCompletedPending && !IsSet(Puzzle.Dragging)); }

bool IsWordStop(WordPlace place, int index) {
    if (index < 1 || index > Puzzle.WordCount) return false;
    // A board stop must be off the list and shown; a list word counts whether or not it is
    // scrolled into view.
    return place == WordPlace::List ? InList(index) : !InList(index) && IsSet(View(index).Shown);
}

int NextWordStop(WordPlace place, int index, int step) {
    const int n = Puzzle.WordCount;
    for (int k = 1; k <= n; ++k) {
        // Wraps into 1..n, and the added n keeps a negative step in range: with n = 5, index 1 and
        // step -1 give 5, and index 0 with step 1 gives 1.
        const int i = ((index - 1 + step * k) % n + n) % n + 1;
        if (IsWordStop(place, i)) return i;
    }
    return 0;
}

std::vector<WordStop> WordStops(int keptListWord, int keptBoardWord) {
    std::vector<WordStop> stops;
    if (!WordsTakeFocus() || Puzzle.WordCount <= 0) return stops;
    for (WordPlace place : {WordPlace::List, WordPlace::Board}) {
        const int keep = place == WordPlace::List ? keptListWord : keptBoardWord;
        const int word = IsWordStop(place, keep) ? keep : NextWordStop(place, 0, 1);
        if (word > 0) stops.push_back({place, word});
    }
    return stops;
}

void ShowWordFocus(const WordStop& stop, bool focused) {
    // Only gaining the focus scrolls; losing it clears the highlight through
    // SetHighlightedWord(0).
    if (focused && stop.place == WordPlace::List) ScrollIntoView(stop.word);
    SetHighlightedWord(focused ? stop.word : 0);
}
