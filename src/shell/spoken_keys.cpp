/*
 * Handles the three speech keys: each returns true, so the key is used up whatever the game's
 * state, and any other key returns false for its caller to handle.
 */
#include "shell/spoken_keys.h"

#include "audio/announcement_texts.h"
#include "audio/speech.h"
#include "engine/word_move_rules.h"
#include "platform/key_codes.h"
#include "play/spoken_play.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/shell_state.h"

bool SpeechKeyDown(int keyCode, int focusedWord) {
    switch (keyCode) {
        case platform::kKeyF2: {
            const bool on = !Settings.Speak;
            // The "off" announcement is made before Speech().Enabled is cleared, and the "on" one
            // after it is set, so each is made while speech is enabled.
            if (!on) Announce(SpeakToggledText(false, ""));
            Settings.Speak = on;
            Speech().Enabled = on;
            if (on) Announce(SpeakToggledText(true, SpeechVoiceReady() ? "" : Speech().Unavailable));
            return true;
        }
        case platform::kKeyF3:
            RepeatAnnouncement();
            return true;
        case platform::kKeyF4: {
            // Outside a game there is no grid to read, yet the key is still used up.
            if (!InGame) return true;
            const int carried = CarriedWord(Puzzle);
            SayLineThrough(carried != 0 ? carried : focusedWord);
            return true;
        }
        default:
            return false;
    }
}
