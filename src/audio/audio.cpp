// The game's audio: which tune plays on which screen, the effects, and the hand-back from the
// level-completed tune to the game music.
#include "audio/audio.h"

#include <cmath>
#include <cstddef>
#include <random>

#include "base/paths.h"
#include "engine/game_math.h"
#include "platform/audio_device.h"
#include "platform/message_box.h"

AudioGlobals Audio;
AudioHooks AudioHost;

// The 14 effects embedded in the program (resources 102..115).
#define KORVANE_SFX(id)                               \
    extern "C" const unsigned char sfx_##id##_data[]; \
    extern "C" const uint64_t sfx_##id##_size;
// Declares, for each resource 102..115, the embedded bytes and their length as C symbols defined
// in another unit.
KORVANE_SFX(102)
KORVANE_SFX(103)
KORVANE_SFX(104)
KORVANE_SFX(105)
KORVANE_SFX(106)
KORVANE_SFX(107)
KORVANE_SFX(108)
KORVANE_SFX(109)
KORVANE_SFX(110)
KORVANE_SFX(111)
KORVANE_SFX(112)
KORVANE_SFX(113)
KORVANE_SFX(114)
KORVANE_SFX(115)
#undef KORVANE_SFX

namespace {

// The size is kept by address because an extern const is not a compile-time constant while its
// address is fixed at link time, so the table below can still be constant; it is read through the
// pointer at call time.
struct Resource {
    const unsigned char* data;
    const uint64_t* size;
};
#define KORVANE_SFX(id) \
    { sfx_##id##_data, &sfx_##id##_size }
// Entry i is effect i of sound_effects.h, resource 102 + i, so the list must stay in ascending
// order.
const Resource kEffects[kSoundEffectCount] = {
    KORVANE_SFX(102), KORVANE_SFX(103), KORVANE_SFX(104), KORVANE_SFX(105), KORVANE_SFX(106),
    KORVANE_SFX(107), KORVANE_SFX(108), KORVANE_SFX(109), KORVANE_SFX(110), KORVANE_SFX(111),
    KORVANE_SFX(112), KORVANE_SFX(113), KORVANE_SFX(114), KORVANE_SFX(115)};
#undef KORVANE_SFX

constexpr int kMaxPlaybacks = 3;  // a fourth replaces the one that has played longest
// The hand-back starts once the completion tune reaches pattern order 1, row 10 or later.
constexpr int kFadeFromOrder = 1, kFadeFromRow = 10;

// Without the shell's generator, a fixed seed gives the same pans and put-down sounds on every
// run.
double Rnd() {
    if (AudioHost.Rnd) return AudioHost.Rnd();
    static std::mt19937 fallback{12345};
    return std::uniform_real_distribution<double>(0.0, 1.0)(fallback);
}

bool MusicOn() { return Audio.MusicEnabled && Audio.AudioAvailable; }
bool IsGameMusic(AudioHandle h) { return h == Audio.MusicGame1 || h == Audio.MusicGame2; }
// With no hook the window counts as visible, so the fade runs to its end.
bool WindowVisible() { return !AudioHost.MainWindowVisible || AudioHost.MainWindowVisible(); }

// Any index outside 0..13 gives handle 0, on which every audio call does nothing.
AudioHandle SampleHandle(int index) {
    return index >= 0 && index < 14 ? Audio.SampleHandles[static_cast<size_t>(index)] : 0;
}

// Ends the hand-back: the tune stops and the game music is back at full volume.
void EndMusicFade() {
    // Reset so that the next hand-back climbs again from 0.
    Audio.MusicFadeLevel = 0;
    SetMusicChannelVolume(Audio.MusicGame1, 100);
    SetMusicChannelVolume(Audio.MusicGame2, 100);
    tmrMusic().SetEnabled(false);
}

}  // namespace

// Created on first use; each tick calls tmrMusic_Timer.
platform::Timer& tmrMusic() {
    static platform::Timer timer(tmrMusic_Timer, 50);
    return timer;
}

platform::Timer& tmrMenuMusic() {
    static platform::Timer timer(tmrMenuMusic_Timer, 1000);
    return timer;
}

// The device is marked available first, so only a failed open turns sound and music off below.
void InitAudio() {
    Audio.AudioAvailable = -1;
    // A device that fails to open says why (its error code), then the game says it runs silent.
    if (!platform::AudioOpen()) {
        ShowAudioError("Can't initialize sound device");
        Audio.AudioAvailable = 0;
    }
    if (!Audio.AudioAvailable) {
        Audio.SoundEnabled = 0;
        Audio.MusicEnabled = 0;
        platform::ShowMessageBox(platform::MessageIcon::Error, "Korvane",
                                 "Didn't find any sound card on this computer.\n"
                                 "Korvane won't be able to play any music and sounds.");
    }
}

void LoadAudio(int soundVolume, int musicVolume) {
    // The settings run 1..101 and the device takes 0..100, so 1 becomes 0 and 101 becomes 100.
    SetSoundVolume(soundVolume - 1);
    SetMusicVolume(musicVolume - 1);
    struct {
        AudioHandle* handle;
        const char* file;
    } const tunes[] = {{&Audio.MusicIntro, "\\music\\intro.xm"},
                       {&Audio.MusicGame1, "\\music\\bgmusic1.xm"},
                       {&Audio.MusicGame2, "\\music\\bgmusic2.xm"},
                       {&Audio.MusicHallOfFame, "\\music\\hallfame.xm"},
                       {&Audio.MusicComplete, "\\music\\complete.xm"}};
    for (const auto& tune : tunes) {
        *tune.handle = platform::AudioLoadTune(base::DataFile(tune.file));
        // Each tune moves the loading screen on once, without revealing a new frame.
        if (AudioHost.UpdateLoadingStatus) AudioHost.UpdateLoadingStatus(false);
    }
    // Lets the window answer its events once, between the tunes and the effects.
    if (AudioHost.ProcessEvents) AudioHost.ProcessEvents();
    for (int i = 0; i < kSoundEffectCount; ++i) {
        const auto wave = SampleResource(i);
        Audio.SampleHandles[static_cast<size_t>(i)] =
            platform::AudioLoadSample(wave.data(), wave.size(), kMaxPlaybacks);
        // After effects 4 and 8, the loading picture moves to frame 1 and then to frame 2, each
        // time revealed.
        if (i == 4 || i == 8) {
            if (AudioHost.SetLoadingFrame) AudioHost.SetLoadingFrame(i == 4 ? 1 : 2);
            if (AudioHost.UpdateLoadingStatus) AudioHost.UpdateLoadingStatus(true);
        }
    }
    // The intro starts at order 0 here, while the menu later restarts it from order 2.
    if (Audio.MusicEnabled) PlayMusic(Audio.MusicIntro, 0, 0, true);
}

void ShutdownAudio() {
    tmrMusic().SetEnabled(false);
    tmrMenuMusic().SetEnabled(false);
    platform::AudioStopOutput();
    platform::AudioClose();
    // Keeps the three flags so the settings survive; every handle, the current game music, the
    // fade level and OptionsMusicEnabled go back to 0.
    const AudioGlobals flags = Audio;
    Audio = AudioGlobals{};  // every handle is gone with the device
    Audio.AudioAvailable = flags.AudioAvailable;
    Audio.SoundEnabled = flags.SoundEnabled;
    Audio.MusicEnabled = flags.MusicEnabled;
}

void ShowAudioError(const std::string& text) {
    platform::ShowMessageBox(platform::MessageIcon::Warning, "Error",
                             text + "\n\nError Code : " + std::to_string(platform::AudioLastError()));
}

std::span<const uint8_t> SampleResource(int index) {
    if (index < 0 || index >= kSoundEffectCount) return {};
    const Resource& r = kEffects[index];
    return {r.data, static_cast<size_t>(*r.size)};
}

void PlaySample(int index) {
    if (!Audio.SoundEnabled) return;
    // Rnd() * 101 - 50 runs from -50 to just under 51, so each play gets a random pan around the
    // centre.
    const int pan = Int(Rnd() * 101 - 50);
    platform::AudioPlaySample(SampleHandle(index), pan);
}

void PlayPutDownSample() {
    if (!Audio.SoundEnabled) return;
    // Rnd() * 4 runs from 0 to just under 4, and the result is added to the first put-down effect,
    // 10.
    PlaySample(Int(Rnd() * kSoundPutDownCount) + kSoundPutDownFirst);
}

void PreviewSample(int index) {
    // SoundEnabled is not checked; a sound that is still playing is left alone, so moving the
    // slider step by step does not restart it each time.
    if (SampleState(index) == kAudioPlaying) return;
    StopSample(index);
    platform::AudioPlaySample(SampleHandle(index), kKeepPan);
}

void StopSample(int index) { platform::AudioStop(SampleHandle(index)); }
int SampleState(int index) { return platform::AudioState(SampleHandle(index)); }

void SetSoundVolume(int volume) { platform::AudioSetSampleVolume(volume); }
void SetMusicVolume(int volume) { platform::AudioSetMusicVolume(volume); }

void PlayMusic(AudioHandle music, int order, int row, bool loop) {
    platform::AudioPlayTune(music, order, row, loop);
}
void StopMusic(AudioHandle music) { platform::AudioStop(music); }
void PauseMusic(AudioHandle music) { platform::AudioPause(music); }
void ResumeMusic(AudioHandle music) { platform::AudioResume(music); }
void SetMusicChannelVolume(AudioHandle music, int volume) { platform::AudioSetVolume(music, volume); }
int MusicState(AudioHandle music) { return platform::AudioState(music); }

void Start_Menu_Music(bool fromHallOfFame, bool fromLongGame) {
    if (!MusicOn()) return;
    StopMusic(Audio.MusicComplete);
    StopMusic(Audio.MusicHallOfFame);
    // After a short game its music plays on; when nothing plays any more (the completion tune of a solved
    // crossword has ended it) the menu's own tune comes back rather than silence.
    const bool gameMusicPlays =
        IsGameMusic(Audio.CurrentGameMusic) && MusicState(Audio.CurrentGameMusic) == kAudioPlaying;
    // The intro, looped from order 2, replaces any game music after the hall of fame or a long
    // game, and also when neither the game music nor the intro plays. If the game music plays on,
    // the menu timer waits for it to end instead. If only the intro plays, nothing changes.
    if (fromHallOfFame || fromLongGame ||
        (!gameMusicPlays && MusicState(Audio.MusicIntro) != kAudioPlaying)) {
        StopMusic(Audio.CurrentGameMusic);
        PlayMusic(Audio.MusicIntro, 2, 0, true);
    } else if (gameMusicPlays) {
        tmrMenuMusic().SetEnabled(true);
    }
}

// Polled once a second while the game music plays on over the menu.
void tmrMenuMusic_Timer() {
    // Music switched off meanwhile leaves nothing to hand over, now or later in a game.
    if (!MusicOn() || !IsGameMusic(Audio.CurrentGameMusic)) {
        tmrMenuMusic().SetEnabled(false);
        return;
    }
    // Paused (the window is in the background) is not ended.
    if (MusicState(Audio.CurrentGameMusic) != kAudioStopped) return;
    tmrMenuMusic().SetEnabled(false);
    // Order 2, as in Start_Menu_Music.
    PlayMusic(Audio.MusicIntro, 2, 0, true);
}

void Start_Game_Music() {
    tmrMenuMusic().SetEnabled(false);  // in play the game music rotates instead
    // When the intro is not playing, for instance because the game music already plays on from the
    // menu, nothing is restarted.
    if (!MusicOn() || MusicState(Audio.MusicIntro) != kAudioPlaying) return;
    StopMusic(Audio.MusicIntro);
    // Both game tunes start at full volume, whatever an earlier duck left.
    SetMusicChannelVolume(Audio.MusicGame1, 100);
    SetMusicChannelVolume(Audio.MusicGame2, 100);
    // Not looped: when it ends, RotateGameMusic starts the other tune.
    PlayMusic(Audio.MusicGame1, 0, 0, false);
    Audio.CurrentGameMusic = Audio.MusicGame1;
}

void Start_HoF_Music() {
    tmrMenuMusic().SetEnabled(false);
    if (!MusicOn()) return;
    StopMusic(Audio.MusicIntro);
    StopMusic(Audio.MusicGame1);
    StopMusic(Audio.MusicGame2);
    StopMusic(Audio.MusicComplete);
    PlayMusic(Audio.MusicHallOfFame, 0, 0, true);
}

void RotateGameMusic() {
    if (!MusicOn()) return;
    // No rotation while the completion tune plays or the hand-back timer runs, so the ducked game
    // music is not swapped in the middle of the fade.
    if (MusicState(Audio.MusicComplete) == kAudioPlaying || tmrMusic().Enabled()) return;
    StopMusic(Audio.MusicComplete);
    // A paused game music (state 3) is left alone; only one that has ended hands over.
    const AudioHandle current = Audio.CurrentGameMusic;
    if (MusicState(current) != kAudioStopped || !IsGameMusic(current)) return;
    // Game1 and Game2 alternate.
    const AudioHandle next = current == Audio.MusicGame1 ? Audio.MusicGame2 : Audio.MusicGame1;
    StopMusic(current);
    PlayMusic(next, 0, 0, false);
    Audio.CurrentGameMusic = next;
}

void PlayCompletionMusic(bool singleGame, int level) {
    if (!MusicOn()) return;
    // A single game or level 100 ends the game music and plays the completion tune alone. Levels
    // 11 and up duck the game music to 20 under the tune, for the hand-back to raise again. Below
    // level 11 in a longer game, nothing plays.
    if (singleGame || level == 100) {
        if (IsGameMusic(Audio.CurrentGameMusic)) StopMusic(Audio.CurrentGameMusic);
        PlayMusic(Audio.MusicComplete, 0, 0, false);
    } else if (level >= 11) {
        SetMusicChannelVolume(Audio.CurrentGameMusic, 20);  // the game music goes on, quietly
        PlayMusic(Audio.MusicComplete, 0, 0, false);
    }
}

void EnableMusicFade(int level) {
    // This uses the same level-11 threshold as PlayCompletionMusic, so the timer only runs where
    // the game music was ducked.
    if (MusicOn() && level >= 11) tmrMusic().SetEnabled(true);
}

void tmrMusic_Timer() {
    if (!Audio.AudioAvailable) return;
    const int state = MusicState(Audio.MusicComplete);
    // A paused completion tune or a hidden window ends the hand-back at once, with full volume
    // restored.
    if (state == kAudioPaused || !WindowVisible()) {
        if (state == kAudioPaused) StopMusic(Audio.MusicComplete);
        EndMusicFade();
    } else if (Audio.MusicFadeLevel == 100) {
        StopMusic(Audio.MusicComplete);
        EndMusicFade();
    } else if (state == kAudioStopped) {
        // The tune never reached the hand-back point (it failed to load or was stopped elsewhere):
        // without this the game music would stay turned down for the rest of the game.
        EndMusicFade();
    } else {
        int order = 0, row = 0;
        platform::AudioPosition(Audio.MusicComplete, order, row);
        // While the tune stays in order 1 past row 10, each 50 ms tick raises the level by 1 and
        // sets the game music's volume to it: 1, 2, ... up to 100, about 5 s, after which the
        // branch above stops the tune.
        if (order == kFadeFromOrder && row >= kFadeFromRow) {
            ++Audio.MusicFadeLevel;
            if (IsGameMusic(Audio.CurrentGameMusic))
                SetMusicChannelVolume(Audio.CurrentGameMusic, Audio.MusicFadeLevel);
        }
    }
}

// Only the device is checked, not MusicEnabled, so whatever plays is paused even with music
// switched off.
void PauseAllMusic() {
    if (!Audio.AudioAvailable) return;
    for (AudioHandle h :
         {Audio.MusicIntro, Audio.MusicGame1, Audio.MusicGame2, Audio.MusicHallOfFame, Audio.MusicComplete})
        if (MusicState(h) == kAudioPlaying) PauseMusic(h);
}

void ResumeAllMusic() {
    // This needs music on, so music switched off during the pause stays paused.
    if (!MusicOn()) return;
    for (AudioHandle h :
         {Audio.MusicIntro, Audio.MusicGame1, Audio.MusicGame2, Audio.MusicHallOfFame, Audio.MusicComplete})
        if (MusicState(h) == kAudioPaused) ResumeMusic(h);
}

void PauseGameMusic() {
    if (!Audio.AudioAvailable) return;
    if (MusicState(Audio.MusicComplete) == kAudioPlaying) PauseMusic(Audio.MusicComplete);
    if (IsGameMusic(Audio.CurrentGameMusic)) PauseMusic(Audio.CurrentGameMusic);
}

void ResumeGameMusic() {
    if (MusicOn() && IsGameMusic(Audio.CurrentGameMusic)) ResumeMusic(Audio.CurrentGameMusic);
}
