#include "platform/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <libopenmpt/libopenmpt.hpp>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio_mixer.h"

namespace platform {

namespace {

struct DeviceState {
    std::unique_ptr<AudioMixer> mixer;
    // The device and the flags below change only under this lock, which AudioLock holds; the device's own
    // thread never takes it, so the device can be closed under it.
    std::mutex deviceLock;
    SDL_AudioDeviceID device = 0;
    bool subsystem = false;
    int lastError = kAudioOk;
    // The music thread decodes under this lock; the window's thread takes it before the audio lock.
    std::mutex music;
    std::condition_variable musicChanged;
    std::thread decoder;
    bool stopping = false;
    // The callback saw nothing to play: the music thread pauses the device, so that an idle game is not
    // woken for each block of silence; the next sound resumes it. Both flags change under the audio lock.
    std::atomic<bool> quiet{false};
    bool idlePaused = false;
    // Even paused, SDL's device thread keeps waking for each block: after a rest the music thread closes
    // the device, and the next sound opens it again.
    bool asleep = false;
    bool outputStopped = false;
    std::function<void(const int16_t*, int)> outputWatch;
};
DeviceState Device;

// Holds the device lock and the SDL audio lock for the lifetime of the guard, so the callback never sees
// half a change and the device is not closed or opened meanwhile.
class AudioLock {
  public:
    AudioLock() : guard_(Device.deviceLock), locked_(Device.device) {
        if (locked_) SDL_LockAudioDevice(locked_);
    }
    ~AudioLock() {
        if (locked_) SDL_UnlockAudioDevice(locked_);
    }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

  private:
    std::lock_guard<std::mutex> guard_;
    SDL_AudioDeviceID locked_;  // the device may open under the guard: only this one is unlocked
};

void Callback(void*, Uint8* stream, int len) {
    if (Device.mixer) {
        Device.mixer->Render(reinterpret_cast<int16_t*>(stream), len / 4);
        // Told each silent block: a call that finds the music thread between its look and its sleep is
        // not lost for good.
        if (Device.mixer->Silent()) {
            Device.quiet = true;
            Device.musicChanged.notify_one();
        }
    } else {
        std::memset(stream, 0, static_cast<size_t>(len));
    }
    if (Device.outputWatch) Device.outputWatch(reinterpret_cast<const int16_t*>(stream), len / 4);
}

// The music thread, told that a block went out silent: pauses the device unless a sound has started since.
// True while the device rests paused.
bool PauseWhileQuiet() {
    AudioLock lock;
    if (Device.quiet.exchange(false) && Device.mixer->Silent() && !Device.outputStopped && Device.device) {
        SDL_PauseAudioDevice(Device.device, 1);
        Device.idlePaused = true;
    }
    return Device.idlePaused;
}

bool Resting() {
    std::lock_guard guard(Device.deviceLock);
    return Device.idlePaused;
}

// The music thread, after a rest: closes the device unless a sound has started since. A paused device
// never calls back, so the device lock alone keeps the mixer still.
void CloseWhileResting() {
    std::lock_guard guard(Device.deviceLock);
    if (!Device.idlePaused || !Device.device || !Device.mixer->Silent()) return;
    SDL_CloseAudioDevice(Device.device);
    Device.device = 0;
    Device.idlePaused = false;
    Device.asleep = true;
}

SDL_AudioDeviceID OpenDevice() {
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    // No changes allowed: SDL converts to whatever the hardware wants.
    return SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
}

// Any call that may have started a sound resumes a device paused for quiet, or opens again one closed
// for a rest, before the next block is due. Called under the audio lock.
void ResumeIfSounding() {
    if (Device.outputStopped || Device.mixer->Silent()) return;
    if (Device.idlePaused) {
        SDL_PauseAudioDevice(Device.device, 0);
        Device.idlePaused = false;
    } else if (Device.asleep && (Device.device = OpenDevice()) != 0) {
        Device.asleep = false;
        SDL_PauseAudioDevice(Device.device, 0);
    }
}

// The music thread: keeps the tunes' rings ahead of the device by whole blocks, sleeping until the
// device has read a block's room, or until a tune starts.
void DecodeMusic() {
    std::unique_lock lock(Device.music);
    while (!Device.stopping) {
        while (Device.mixer->DecodeAhead()) {
        }
        const bool resting = Device.quiet ? PauseWhileQuiet() : Resting();
        const int framesToRoom = Device.mixer->FramesUntilDecodeRoom();
        if (resting) {
            const auto rest = std::chrono::milliseconds(kAudioCloseAfterRestMs);
            if (Device.musicChanged.wait_for(lock, rest) == std::cv_status::timeout) CloseWhileResting();
        } else if (framesToRoom < 0) {
            Device.musicChanged.wait(lock);  // nothing plays
        } else {
            Device.musicChanged.wait_for(lock,
                                         std::chrono::microseconds(1'000'000LL * framesToRoom / kMixRate));
        }
    }
}

void StopDecoder() {
    if (!Device.decoder.joinable()) return;
    {
        std::lock_guard lock(Device.music);
        Device.stopping = true;
    }
    Device.musicChanged.notify_one();
    Device.decoder.join();
    Device.stopping = false;
}

// The device's thread must be gone before the mixer it calls is destroyed with the other statics: a
// program that exits with sound still open closes it first.
void CloseBeforeStaticDestruction() {
    static const bool registered = std::atexit([] { AudioClose(); }) == 0;
    (void)registered;
}

bool Fail(int code) {
    Device.lastError = code;
    return false;
}

bool Succeed() {
    Device.lastError = kAudioOk;
    return true;
}

// Runs one mixer call under the audio lock, and the music lock too unless it touches effects only; a
// closed device or a bad handle sets the error code.
template <class F>
bool WithMixer(F call, bool effectsOnly = false) {
    if (!Device.mixer) return Fail(kAudioErrorNotOpen);
    bool ok;
    {
        std::unique_lock music(Device.music, std::defer_lock);
        if (!effectsOnly) music.lock();
        AudioLock lock;
        ok = call(*Device.mixer);
        if (Device.device || Device.asleep) ResumeIfSounding();
    }
    return ok ? Succeed() : Fail(kAudioErrorHandle);
}

// A tune that starts or resumes is decoded at once; the music thread sleeps while nothing plays.
bool WakeDecoder(bool started) {
    if (started) Device.musicChanged.notify_one();
    return started;
}

template <class F>
bool WithEffects(F call) {
    return WithMixer(call, true);
}

}  // namespace

bool AudioOpen() {
    if (Device.mixer) return Fail(kAudioErrorAlready);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail(kAudioErrorDevice);
    Device.subsystem = true;
    Device.mixer = std::make_unique<AudioMixer>();
    Device.device = OpenDevice();
    if (!Device.device) {
        AudioClose();
        return Fail(kAudioErrorDevice);
    }
    CloseBeforeStaticDestruction();
    Device.mixer->DecodeMusicAhead();
    Device.decoder = std::thread(DecodeMusic);
    SDL_PauseAudioDevice(Device.device, 0);
    return Succeed();
}

bool AudioOpenOffline() {
    if (Device.mixer) return Fail(kAudioErrorAlready);
    Device.mixer = std::make_unique<AudioMixer>();
    return Succeed();
}

void AudioRenderOffline(int16_t* out, int frames) {
    if (Device.mixer && !Device.device) Device.mixer->Render(out, frames);
}

void AudioStopOutput() {
    AudioLock lock;
    Device.outputStopped = true;
    if (Device.device) SDL_PauseAudioDevice(Device.device, 1);
}

void AudioClose() {
    StopDecoder();
    if (Device.device) {
        SDL_CloseAudioDevice(Device.device);
        Device.device = 0;
    }
    Device.mixer.reset();
    Device.quiet = false;
    Device.idlePaused = false;
    Device.asleep = false;
    Device.outputStopped = false;
    if (Device.subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Device.subsystem = false;
    }
}

bool AudioIsOpen() { return Device.mixer != nullptr; }
int AudioLastError() { return Device.lastError; }

void AudioSetSampleVolume(int volume) {
    WithEffects([&](AudioMixer& m) { return m.SetSampleVolume(volume), true; });
}

void AudioSetMusicVolume(int volume) {
    WithMixer([&](AudioMixer& m) { return m.SetMusicVolume(volume), true; });
}

int AudioSampleVolume() {
    int volume = -1;
    WithEffects([&](AudioMixer& m) { return volume = m.SampleVolume(), true; });
    return volume;
}

int AudioMusicVolume() {
    int volume = -1;
    WithMixer([&](AudioMixer& m) { return volume = m.MusicVolume(), true; });
    return volume;
}

uint32_t AudioLoadTune(const std::filesystem::path& path) {
    if (!Device.mixer) return Fail(kAudioErrorNotOpen), 0;
    auto tune = LoadTuneFile(path);
    if (!tune) return Fail(kAudioErrorFile), 0;
    uint32_t handle = 0;
    WithMixer([&](AudioMixer& m) { return handle = m.AddTune(std::move(tune)), true; });
    return handle ? (Succeed(), handle) : (Fail(kAudioErrorNoSlot), 0);
}

uint32_t AudioLoadSample(const void* data, size_t size, int maxPlaybacks) {
    if (!Device.mixer) return Fail(kAudioErrorNotOpen), 0;
    auto sample = std::make_unique<Sample>();
    if (!DecodeWav(static_cast<const uint8_t*>(data), size, *sample)) return Fail(kAudioErrorFormat), 0;
    sample->maxPlaybacks = std::clamp(maxPlaybacks, 1, kMaxPlaybacks);
    uint32_t handle = 0;
    WithEffects([&](AudioMixer& m) { return handle = m.AddSample(std::move(sample)), true; });
    return handle ? (Succeed(), handle) : (Fail(kAudioErrorNoSlot), 0);
}

bool AudioPlayTune(uint32_t tune, int order, int row, bool loop) {
    // Building a module parses all of it: done outside the lock so the device never starves. Only this
    // thread builds, and the device's thread never touches a tune that has not played.
    Tune* unbuilt = nullptr;
    WithMixer([&](AudioMixer& m) { return unbuilt = m.UnbuiltTune(tune), true; });
    if (unbuilt) {
        if (std::unique_ptr<openmpt::module> module = BuildTuneModule(*unbuilt)) {
            WithMixer([&](AudioMixer&) {
                unbuilt->module = std::move(module);
                unbuilt->file = {};
                return true;
            });
        }
    }
    return WakeDecoder(WithMixer([&](AudioMixer& m) { return m.PlayTune(tune, order, row, loop); }));
}

bool AudioPlaySample(uint32_t sample, int pan) {
    return WithEffects([&](AudioMixer& m) { return m.PlaySample(sample, pan); });
}

int AudioState(uint32_t handle) {
    ChannelState state = ChannelState::Stopped;
    WithMixer([&](AudioMixer& m) { return state = m.State(handle), true; });
    return static_cast<int>(state);
}

bool AudioPause(uint32_t handle) {
    return WithMixer([&](AudioMixer& m) { return m.Pause(handle); });
}

bool AudioResume(uint32_t handle) {
    return WakeDecoder(WithMixer([&](AudioMixer& m) { return m.Resume(handle); }));
}

bool AudioStop(uint32_t handle) {
    return WithMixer([&](AudioMixer& m) { return m.Stop(handle); });
}

bool AudioSetVolume(uint32_t handle, int volume) {
    return WithMixer([&](AudioMixer& m) { return m.SetVolume(handle, volume); });
}

int AudioGetVolume(uint32_t tune) {
    int volume = -1;
    WithMixer([&](AudioMixer& m) { return (volume = m.Volume(tune)) >= 0; });
    return volume;
}

bool AudioPosition(uint32_t tune, int& order, int& row) {
    return WithMixer([&](AudioMixer& m) { return m.Position(tune, order, row); });
}

int AudioActivePlaybacks(uint32_t sample) {
    int count = 0;
    WithEffects([&](AudioMixer& m) { return count = m.ActivePlaybacks(sample), true; });
    return count;
}

void AudioSay(std::vector<int16_t> pcm, int rate) {
    std::vector<int16_t> previous;
    WithEffects([&](AudioMixer& m) { return previous = m.Say(std::move(pcm), rate), true; });
    // previous is freed here, outside the lock.
}

void AudioWatchOutput(std::function<void(const int16_t*, int)> watch) {
    AudioLock lock;
    Device.outputWatch = std::move(watch);
}

}  // namespace platform
