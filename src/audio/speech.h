#pragma once
// Spoken announcements for players who cannot see the screen well. With the "Speak" option on, each
// announcement is written, one a line, to the file KORVANE_SPEECH_LOG names (for tests, a terminal screen
// reader or a braille display) and, where eSpeak NG and its voice are installed, synthesised into the
// mixer at the effects' volume, cutting the one before short.
#include <memory>
#include <string>

namespace platform {
class SpeechSynth;
}

struct SpeechState {
    bool Enabled = false;  // the player's "Speak"; the shell copies the setting in
    std::string Last;      // the last announcement, for the repeat key
    // The synthesiser, opened on the first announcement and kept across resets (the library holds one
    // state per process); Unavailable tells why it could not be opened.
    std::shared_ptr<platform::SpeechSynth> Synth;
    bool Tried = false;
    std::string Unavailable;

    void Reset();
};
SpeechState& Speech();

// Says the text when Speak is on.
void Announce(const std::string& text);
// Says the last announcement again.
void RepeatAnnouncement();
// Opens the voice if not yet tried; false when there is none (SpeechState::Unavailable says why).
bool SpeechVoiceReady();
