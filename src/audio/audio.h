#pragma once
// Music per screen and the sound effects, over the audio layer in src/platform.
// All calls come from the window's thread; the mixer runs on the audio thread behind the platform layer.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "audio/sound_effects.h"
#include "platform/timer.h"

// Handles of the audio layer: 0 means "nothing loaded" and every call on it is a no-op.
using AudioHandle = uint32_t;

// What the game's audio state is made of. Flags are -1 true / 0 false.
struct AudioGlobals {
    int16_t AudioAvailable = 0;       // a device was opened
    int16_t SoundEnabled = 0;         // SoundVolume > 9
    int16_t MusicEnabled = 0;         // MusicVolume > 9
    int16_t OptionsMusicEnabled = 0;  // music-on state while the options window is open
    AudioHandle MusicIntro = 0;
    AudioHandle MusicGame1 = 0;
    AudioHandle MusicGame2 = 0;
    AudioHandle MusicHallOfFame = 0;
    AudioHandle MusicComplete = 0;
    AudioHandle CurrentGameMusic = 0;
    std::array<AudioHandle, kSoundEffectCount> SampleHandles{};
    int32_t MusicFadeLevel = 0;
};
extern AudioGlobals Audio;

// What the audio facade needs from the shell. Any hook left empty is simply skipped.
struct AudioHooks {
    double (*Rnd)() = nullptr;                           // the game's uniform generator, 0 <= r < 1
    void (*UpdateLoadingStatus)(bool reveal) = nullptr;  // Update_Loading_Game_Status
    void (*SetLoadingFrame)(int frame) = nullptr;        // LoadingFrame = frame
    void (*ProcessEvents)() = nullptr;                   // DoEvents
    bool (*MainWindowVisible)() = nullptr;               // tmrMusic stops the tune when hidden
};
extern AudioHooks AudioHost;

// Channel states as the game polls them.
constexpr int kAudioStopped = 0;
constexpr int kAudioPlaying = 1;
constexpr int kAudioPaused = 3;
constexpr int kKeepPan = -101;

// Start-up and shutdown.
void InitAudio();
void LoadAudio(int soundVolume, int musicVolume);  // the settings, 1..101
void ShutdownAudio();
void ShowAudioError(const std::string& text);

// Sound effects (audio/sound_effects.h). PlaySample picks a random pan; the put-down sound picks one
// of 10..13 first.
void PlaySample(int index);
std::span<const uint8_t> SampleResource(int index);  // the embedded wave file of effect 0..13
void PlayPutDownSample();
void PreviewSample(int index);  // stop, then play with the pan kept (volume slider)
void StopSample(int index);
int SampleState(int index);

// Thin music calls for the options window and the pause window.
void SetSoundVolume(int volume);  // global, 0..100
void SetMusicVolume(int volume);  // global, 0..100
void PlayMusic(AudioHandle music, int order, int row, bool loop);
void StopMusic(AudioHandle music);
void PauseMusic(AudioHandle music);
void ResumeMusic(AudioHandle music);
void SetMusicChannelVolume(AudioHandle music, int volume);
int MusicState(AudioHandle music);

// Music by screen; each does nothing unless MusicEnabled and AudioAvailable.
void Start_Menu_Music(bool fromHallOfFame, bool fromLongGame);
void Start_Game_Music();
void Start_HoF_Music();
void RotateGameMusic();                                // part of the tmrTime tick
void PlayCompletionMusic(bool singleGame, int level);  // a solved level, crossword or game
void EnableMusicFade(int level);                       // after the "level completed" window is open
void tmrMusic_Timer();
platform::Timer& tmrMusic();  // 50 ms, owned here, created disabled
// On the menu after a short game the game music plays on, once: when it ends, the menu's own tune comes
// back looped instead of silence for the rest of the session.
void tmrMenuMusic_Timer();
platform::Timer& tmrMenuMusic();  // 1 s, owned here, enabled while game music plays on on the menu

// Deactivation and the pause button.
void PauseAllMusic();
void ResumeAllMusic();
void PauseGameMusic();   // pause button: the completion tune and the current game music
void ResumeGameMusic();  // continuing from the pause window
