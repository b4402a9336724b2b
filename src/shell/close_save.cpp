#include "shell/close_save.h"

#include <string>

#include "engine/puzzle.h"
#include "engine/saved_games.h"
#include "play/word_moves.h"
#include "render/dialog_window.h"
#include "shell/screen_state.h"

namespace {

// The windows that open over a level being played; under every other one (a solved level, the game's
// end, the forms before a game starts) there is nothing leaving would save.
bool WindowOverPlay() {
    if (!DialogOpen(0)) return true;
    for (const char* key : {"game paused", "save game?", "how to play", "options"}) {
        if (CurrentDialog == key) return true;
    }
    return false;
}

}  // namespace

bool SaveGameOnClose() {
    if (!InGame || LevelCompletedPending || Puzzle.WordsLeft <= 0 || !WindowOverPlay()) return true;
    // A carried word goes back where it came from, as a drop off the grid sends it.
    if (IsSet(Puzzle.Dragging)) SendCarriedWordBack();
    return SaveGame(kTrue);
}
