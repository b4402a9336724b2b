#include "shell/close_save.h"

#include <string>

#include "dialogs/dialog_window.h"
#include "engine/saved_games.h"
#include "engine/word_move_rules.h"
#include "play/play_state.h"
#include "session/game_session.h"
#include "session/screen_state.h"

namespace {

// The windows that open over a level being played; under every other one (a solved level, the game's
// end, the forms before a game starts) there is nothing leaving would save.
bool WindowOverPlay() {
    if (!DialogOpen(0)) return true;
    for (WindowKey key :
         {WindowKey::GamePaused, WindowKey::LeaveGame, WindowKey::HowToPlay, WindowKey::Options}) {
        if (CurrentDialog == key) return true;
    }
    return false;
}

// The carried word is put down where it was picked up, as if it had never been: a list word goes back to
// the list and a board word into its slot, at no cost. A board word turned since cannot go back into its
// slot; it goes back to the list as a drop off the grid sends it.
void PutCarriedWordBack() {
    const int index = CarriedWord(Puzzle);
    if (index == 0) return;
    WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];
    word.X = WordMoves.Carry.PickX;
    word.Y = WordMoves.Carry.PickY;
    ApplyWordMove(Puzzle, WordMoves.Carry, WordMove::Drop());
    if (IsSet(Puzzle.Dragging)) ApplyWordMove(Puzzle, WordMoves.Carry, WordMove::SendBack());
}

}  // namespace

bool SaveGameOnClose() {
    if (!InGame || LevelCompletedPending || Puzzle.WordsLeft <= 0 || !WindowOverPlay()) return true;
    if (IsSet(Puzzle.Dragging)) PutCarriedWordBack();
    return SaveGame(Puzzle, kTrue);
}
