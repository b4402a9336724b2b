/*
 * Announce keeps each text as the last announcement, appends it to the log file when
 * KORVANE_SPEECH_LOG is set, and then, with audio available and a voice opened, synthesises it and
 * hands the samples and their rate to the mixer. The voice is opened at most once, and Reset
 * leaves it in place.
 */
#include "audio/speech.h"

#include <cstdlib>
#include <fstream>

#include "audio/audio.h"
#include "engine/flags.h"
#include "platform/audio_device.h"
#include "platform/speech_synth.h"

namespace {

// The file is opened anew in append mode for each line; an unset or empty variable writes nothing.
void WriteLog(const std::string& text) {
    const char* path = std::getenv("KORVANE_SPEECH_LOG");
    if (path == nullptr || *path == '\0') return;
    std::ofstream log(path, std::ios::app);
    log << text << '\n';
}

}  // namespace

SpeechState& Speech() {
    static SpeechState state;
    return state;
}

void SpeechState::Reset() {
    Enabled = false;
    Last.clear();
}

bool SpeechVoiceReady() {
    SpeechState& speech = Speech();
    if (!speech.Tried) {
        speech.Tried = true;
        auto synth = std::make_shared<platform::SpeechSynth>();
        if (synth->Open("", speech.Unavailable)) speech.Synth = std::move(synth);
    }
    return speech.Synth != nullptr;
}

void Announce(const std::string& text) {
    SpeechState& speech = Speech();
    if (!speech.Enabled || text.empty()) return;
    speech.Last = text;
    WriteLog(text);
    if (!IsSet(Audio.AudioAvailable) || !SpeechVoiceReady()) return;
    platform::SpeechPcm pcm = speech.Synth->Synthesize(text);
    platform::AudioSay(std::move(pcm.samples), pcm.rate);
}

void RepeatAnnouncement() {
    // This is a copy, because Announce overwrites Last with its argument; an empty Last says
    // nothing.
    const std::string last = Speech().Last;
    Announce(last);
}
