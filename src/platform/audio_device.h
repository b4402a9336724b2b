#pragma once
// The audio library the game talks to: one output device, tunes from files, effects from memory.
// Calls come from the window's thread; mixing runs on the device's thread under the audio lock.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace platform {

// Last-error codes.
enum AudioErrorCode {
    kAudioOk = 0,
    kAudioErrorFile = 2,      // a file could not be opened
    kAudioErrorDevice = 3,    // no output device could be opened
    kAudioErrorHandle = 5,    // not a handle of a loaded tune or effect
    kAudioErrorFormat = 6,    // data in a format we cannot play
    kAudioErrorNotOpen = 8,   // the device was not opened
    kAudioErrorAlready = 14,  // the device is already open
    kAudioErrorNoSlot = 18,   // every tune or effect slot is taken
};

// After this long with nothing to play the device is closed; the next sound opens it again.
constexpr int kAudioCloseAfterRestMs = 2000;

// Opens the SDL audio subsystem and a device (44,100 Hz stereo).
bool AudioOpen();
// Opens the mixer with no device at all: nothing plays until AudioRenderOffline is called.
// Tests and benchmarks use this to hear exactly what would be mixed.
bool AudioOpenOffline();
void AudioRenderOffline(int16_t* out, int frames);
void AudioStopOutput();  // silence the device; the state is kept
void AudioClose();       // stops output and releases everything loaded
bool AudioIsOpen();
int AudioLastError();

void AudioSetSampleVolume(int volume);  // 0..100, every effect
void AudioSetMusicVolume(int volume);   // 0..100, every tune
// The global volumes as set last; -1 while no device is open.
int AudioSampleVolume();
int AudioMusicVolume();

uint32_t AudioLoadTune(const std::filesystem::path& path);                  // 0 on failure
uint32_t AudioLoadSample(const void* data, size_t size, int maxPlaybacks);  // keeps its own copy

bool AudioPlayTune(uint32_t tune, int order, int row, bool loop);  // restarts from (order, row)
bool AudioPlaySample(uint32_t sample, int pan);                    // pan -100..100 or -101 (keep)
int AudioState(uint32_t handle);                                   // 0 stopped, 1 playing, 3 paused
bool AudioPause(uint32_t handle);
bool AudioResume(uint32_t handle);
bool AudioStop(uint32_t handle);                   // for an effect: all its playbacks
bool AudioSetVolume(uint32_t handle, int volume);  // the tune's own volume, 0..100
int AudioGetVolume(uint32_t tune);                 // -1 when it is no tune
bool AudioPosition(uint32_t tune, int& order, int& row);
int AudioActivePlaybacks(uint32_t sample);
// Plays speech (mono, its own rate) at the effects' volume, cutting any still playing.
void AudioSay(std::vector<int16_t> pcm, int rate);

// Hands every block leaving the mixer for the device to watch, on the device's thread (benchmarks measure
// the effects' latency with it); an empty function stops it.
void AudioWatchOutput(std::function<void(const int16_t*, int frames)> watch);

}  // namespace platform
