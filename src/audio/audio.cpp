// First cut: the facade links and runs silent until the mixer lands.
#include "audio/audio.h"

AudioGlobals Audio;
AudioHooks AudioHost;

void InitAudio() {
    Audio.AudioAvailable = 0;
    Audio.SoundEnabled = 0;
    Audio.MusicEnabled = 0;
}
void LoadAudio(int, int) {}
void ShutdownAudio() {}
void ShowAudioError(const std::string&) {}
void PlaySample(int) {}
void PlayPutDownSample() {}
void PreviewSample(int) {}
void StopSample(int) {}
int SampleState(int) { return kAudioStopped; }
void SetSoundVolume(int) {}
void SetMusicVolume(int) {}
void PlayMusic(AudioHandle, int, int, bool) {}
void StopMusic(AudioHandle) {}
void PauseMusic(AudioHandle) {}
void ResumeMusic(AudioHandle) {}
void SetMusicChannelVolume(AudioHandle, int) {}
int MusicState(AudioHandle) { return kAudioStopped; }
void Start_Menu_Music(bool, bool) {}
void Start_Game_Music() {}
void Start_HoF_Music() {}
void RotateGameMusic() {}
void PlayCompletionMusic(bool, int) {}
void EnableMusicFade(int) {}
void tmrMusic_Timer() {}
void PauseAllMusic() {}
void ResumeAllMusic() {}
void PauseGameMusic() {}
void ResumeGameMusic() {}
