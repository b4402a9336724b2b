#include "shell/close_save.h"

#include <string>

#include "engine/saved_games.h"
#include "engine/word_move_rules.h"
#include "play/play_state.h"
#include "play/word_views.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/puzzle_games.h"
#include "shell/windows/window_table.h"
#include "window_kit/window_slots.h"

namespace {

// The windows that open over a level being played; under every other one (a solved level, the game's
// end, the forms before a game starts) there is nothing leaving would save.
bool WindowOverPlay() {
    if (!WindowOpen(0)) return true;
    for (WindowKey key :
         {WindowKey::GamePaused, WindowKey::LeaveGame, WindowKey::HowToPlay, WindowKey::Options}) {
        if (CurrentWindow() == key) return true;
    }
    return false;
}

// The carried word goes back exactly where it was picked up, as if it had never been, at no cost: a list
// word to the list, a board word into its slot in the direction it had there.
void PutCarriedWordBack() { ApplyGameWordMove(WordMove::PutBack()); }

}  // namespace

bool SaveGameOnClose() {
    if (!InGame || LevelCompletedPending || Puzzle.WordsLeft <= 0 || !WindowOverPlay()) return true;
    if (IsSet(Puzzle.Dragging)) PutCarriedWordBack();
    return SaveCurrentGame(kTrue);
}
