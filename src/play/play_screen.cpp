/*
 * Routes the main window's pointer and key events on the play screen. While a word is carried,
 * every move and release goes to it. A press tries the word scan first and then the list
 * scrollbar. Double clicks and Space read the pointer from the window, since they come with no
 * position of their own.
 */
#include "play/play_screen.h"

#include "platform/key_codes.h"
#include "platform/window.h"
#include "play/board_geometry.h"
#include "play/list_scrollbar.h"
#include "play/word_moves.h"
#include "render/graphics.h"
#include "session/game_session.h"
#include "session/screen_state.h"

void PlayScreenBuild() {
    BoardBackground.hDC().Blit(0, 0, kBoardAreaSize, kBoardAreaSize, BackBuffer.hDC(), kBoardAreaX,
                               kBoardAreaY);
    // The list area, 204 by 259 at (480, 165), is saved like the board area before the scrollbar
    // set-up.
    ListBackground.hDC().Blit(0, 0, 204, 259, BackBuffer.hDC(), 480, 165);
    ListScrollbarSetUp();
}

bool PlayScreenMouseDown(int button, int /*shift*/, float x, float y) {
    if (InGame) {
        // A solved level waits for the screen flow: no word leaves the board any more.
        if (LevelCompletedPending && !IsSet(Puzzle.Dragging)) return false;
        if (PickUpOrTurn(button, x, y)) return true;
    }
    return ListScrollbarPress(x, y);
}

bool PlayScreenMouseMove(int button, int /*shift*/, float x, float y) {
    if (InGame && IsSet(Puzzle.Dragging)) {
        CarryWord(x, y);
        return true;
    }
    // The highlight follows the pointer only while no button is held, so dragging the knob leaves
    // it be.
    if (InGame && button == 0) UpdateHighlight(x, y);
    return ListScrollbarMove(button != 0, x, y);
}

bool PlayScreenMouseUp(int button, int /*shift*/, float x, float y) {
    if (InGame && IsSet(Puzzle.Dragging)) {
        DropWord(button, x, y);
        return true;
    }
    return ListScrollbarRelease(x, y);
}

bool PlayScreenClick() {
    if (!InGame) return false;
    PlayClicks += 1;
    return IsSet(Puzzle.Dragging);
}

void PlayScreenDblClick() {
    float x = 0;
    float y = 0;
    platform::MainWindow().PointerPosition(x, y);
    ListScrollbarDblClick(x, y);
}

void PlayScreenKeyDown(int& keyCode, int /*shift*/) {
    if (keyCode != platform::kKeySpace || !IsSet(Puzzle.Dragging)) return;
    float x = 0;
    float y = 0;
    platform::MainWindow().PointerPosition(x, y);
    TurnCarriedWordAt(x, y);
    keyCode = 0;
}
