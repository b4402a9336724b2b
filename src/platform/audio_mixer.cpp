/*
 * Mixes tracker tunes, effects and one speech buffer into signed 16-bit stereo at kMixRate. Tunes
 * and samples sit in slot arrays, and a handle is the slot index added to kTuneHandleBase or
 * kSampleHandleBase, which FindTune and FindSample map back. libopenmpt decodes each playing tune
 * into its own MusicRing, either ahead of time through DecodeAhead or inside MixTunes when ahead_
 * is unset. Render then reads the rings, adds the effect voices and converts the result.
 * HeardState and Silent count frames still waiting in a ring as audible.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <libopenmpt/libopenmpt.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/read_file.h"

namespace platform {

Tune::Tune() = default;
Tune::~Tune() = default;

namespace {

// E.g. 50 gives 0.5; 150 is clamped to 1.0 and -5 to 0.0.
float PercentGain(int volume) { return static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f; }

// A play-once tune still plays until its last decoded frame has been heard.
ChannelState HeardState(const Tune& tune) {
    // ended is set when libopenmpt returned fewer frames than asked; the tune counts as Playing
    // until its ring is also empty. Paused and Stopped pass through unchanged.
    const bool drained = tune.ended.load(std::memory_order_acquire) && tune.ring->Available() == 0;
    return tune.state == ChannelState::Playing && drained ? ChannelState::Stopped : tune.state;
}

}  // namespace

std::unique_ptr<Tune> LoadTuneFile(const std::filesystem::path& path) {
    // The game's tunes are a few hundred kilobytes; a FIFO, a device or a huge file is not a tune.
    constexpr std::size_t kMaxTuneBytes = 16 << 20;
    const std::optional<std::string> file = base::ReadWholeFile(path, kMaxTuneBytes);
    if (!file || file->empty() || file->size() > kMaxTuneBytes) return nullptr;
    auto tune = std::make_unique<Tune>();
    tune->file.assign(file->begin(), file->end());
    try {
        // The header says whether the library can read it at all; the rest is checked when it is built.
        const int probe = openmpt::probe_file_header(openmpt::probe_file_header_flags_default2,
                                                     tune->file.data(), tune->file.size());
        // Any result other than success, including one asking for more data, rejects the file.
        if (probe != openmpt::probe_file_header_result_success) return nullptr;
    } catch (...) {
        return nullptr;
    }
    return tune;
}

std::unique_ptr<openmpt::module> BuildTuneModule(Tune& tune) {
    // The bytes are dropped once a module is built, so a built tune cannot be built again here.
    if (tune.file.empty()) return nullptr;
    try {
        // "stop": once a play-once tune ends it stays silent until it is played again.
        std::map<std::string, std::string> ctls{{"play.at_end", "stop"}};
        return std::make_unique<openmpt::module>(tune.file, tune.log, ctls);
    } catch (...) {
        return nullptr;
    }
}

namespace {

// Puts an object in the first free slot; the handle is the slot number above `base`.
template <class T, size_t N>
uint32_t Install(std::array<std::unique_ptr<T>, N>& slots, std::unique_ptr<T> item, uint32_t base) {
    // A null item or full slots give 0; e.g. the third slot gives base + 2.
    if (!item) return 0;
    for (size_t i = 0; i < N; ++i) {
        if (!slots[i]) {
            slots[i] = std::move(item);
            return base + static_cast<uint32_t>(i);
        }
    }
    return 0;
}

}  // namespace

uint32_t AudioMixer::AddTune(std::unique_ptr<Tune> tune) {
    return Install(tunes_, std::move(tune), kTuneHandleBase);
}

uint32_t AudioMixer::AddSample(std::unique_ptr<Sample> sample) {
    return Install(samples_, std::move(sample), kSampleHandleBase);
}

Tune* AudioMixer::FindTune(uint32_t handle) const {
    if (handle < kTuneHandleBase || handle >= kTuneHandleBase + kMaxTunes) return nullptr;
    return tunes_[handle - kTuneHandleBase].get();
}

Sample* AudioMixer::FindSample(uint32_t handle) const {
    if (handle < kSampleHandleBase || handle >= kSampleHandleBase + kMaxSamples) return nullptr;
    return samples_[handle - kSampleHandleBase].get();
}

void AudioMixer::SetSampleVolume(int volume) { sampleVolume_ = PercentGain(volume); }
void AudioMixer::SetMusicVolume(int volume) { musicVolume_ = PercentGain(volume); }

Tune* AudioMixer::UnbuiltTune(uint32_t handle) const {
    Tune* tune = FindTune(handle);
    return tune && !tune->module ? tune : nullptr;
}

bool AudioMixer::PlayTune(uint32_t handle, int order, int row, bool loop) {
    Tune* tune = FindTune(handle);
    if (!tune) return false;
    // The module is built here when the caller did not build it outside the lock, and the file
    // bytes are then released.
    if (!tune->module) {
        tune->module = BuildTuneModule(*tune);
        if (!tune->module) return false;
        tune->file = {};
    }
    // The ring holds two decode blocks, is made once per tune, and is emptied on every play, so
    // audio from the previous start is not heard.
    if (!tune->ring) tune->ring = std::make_unique<MusicRing>(2 * kDecodeBlock);
    tune->ring->Clear();
    tune->ended.store(false, std::memory_order_relaxed);
    // In libopenmpt a repeat count of -1 loops forever and 0 plays once.
    tune->module->set_repeat_count(loop ? -1 : 0);
    tune->module->set_position_order_row(order, row);
    tune->state = ChannelState::Playing;
    return true;
}

bool AudioMixer::PlaySample(uint32_t handle, int pan) {
    Sample* sample = FindSample(handle);
    if (!sample || sample->pcm.empty()) return false;
    // A free voice if there is one, else the one that has played longest.
    Voice* chosen = nullptr;
    // Only the first maxPlaybacks voices are used, and at least one must exist for chosen to be
    // set. E.g. with both voices busy, started at stamps 5 and 7, the one at 5 restarts.
    for (int i = 0; i < sample->maxPlaybacks; ++i) {
        Voice& v = sample->voices[i];
        if (!v.active) {
            chosen = &v;
            break;
        }
        if (!chosen || v.started < chosen->started) chosen = &v;
    }
    // kPanKeep centres the sound. Pan 40 gives left 0.6 and right 1.0; pan -100 gives left 1.0 and
    // right 0.0.
    const int p = pan == kPanKeep ? 0 : std::clamp(pan, -100, 100);
    chosen->active = true;
    chosen->position = 0;
    chosen->started = ++playCount_;
    chosen->left = p > 0 ? static_cast<float>(100 - p) / 100.0f : 1.0f;
    chosen->right = p < 0 ? static_cast<float>(100 + p) / 100.0f : 1.0f;
    return true;
}

bool AudioMixer::Pause(uint32_t handle) {
    Tune* tune = FindTune(handle);
    // This is checked against the heard state, so a play-once tune that has drained reads Stopped
    // and cannot be paused.
    if (!tune || HeardState(*tune) != ChannelState::Playing) return false;
    tune->state = ChannelState::Paused;
    return true;
}

bool AudioMixer::Resume(uint32_t handle) {
    Tune* tune = FindTune(handle);
    if (!tune || tune->state != ChannelState::Paused) return false;
    tune->state = ChannelState::Playing;
    return true;
}

bool AudioMixer::Stop(uint32_t handle) {
    // Tune handles are tried first; for an effect, every voice stops, not only the first
    // maxPlaybacks.
    if (Tune* tune = FindTune(handle)) {
        if (tune->ring) tune->ring->Clear();
        tune->state = ChannelState::Stopped;
        return true;
    }
    if (Sample* sample = FindSample(handle)) {
        for (Voice& v : sample->voices) v.active = false;
        return true;
    }
    return false;
}

bool AudioMixer::SetVolume(uint32_t handle, int volume) {
    Tune* tune = FindTune(handle);
    if (!tune) return false;
    tune->volume = std::clamp(volume, 0, 100);
    return true;
}

int AudioMixer::Volume(uint32_t handle) const {
    const Tune* tune = FindTune(handle);
    return tune ? tune->volume : -1;
}

ChannelState AudioMixer::State(uint32_t handle) const {
    if (const Tune* tune = FindTune(handle)) return HeardState(*tune);
    // An effect is Playing while any voice is active; a handle that is neither a tune nor an
    // effect gives Stopped.
    return ActivePlaybacks(handle) > 0 ? ChannelState::Playing : ChannelState::Stopped;
}

bool AudioMixer::Position(uint32_t handle, int& order, int& row) const {
    const Tune* tune = FindTune(handle);
    if (!tune) return false;
    order = tune->module ? tune->module->get_current_order() : 0;
    row = tune->module ? tune->module->get_current_row() : 0;
    return true;
}

int AudioMixer::ActivePlaybacks(uint32_t handle) const {
    const Sample* sample = FindSample(handle);
    if (!sample) return 0;
    return static_cast<int>(
        std::count_if(sample->voices.begin(), sample->voices.end(), [](const Voice& v) { return v.active; }));
}

bool AudioMixer::Silent() const {
    const auto playing = [](const auto& tune) { return tune && HeardState(*tune) == ChannelState::Playing; };
    const auto sounding = [](const auto& sample) {
        return sample && std::any_of(sample->voices.begin(), sample->voices.end(),
                                     [](const Voice& v) { return v.active; });
    };
    // Speech counts too, so silence means no heard tune, no active voice and no speech.
    return std::none_of(tunes_.begin(), tunes_.end(), playing) &&
           std::none_of(samples_.begin(), samples_.end(), sounding) && !Saying();
}

void AudioMixer::DecodeInto(Tune& tune, int frames) {
    MusicRing& ring = *tune.ring;
    // Works in pieces of at most kChunk frames and the ring's free room, stopping early when the
    // ring is full or the tune has ended.
    while (frames > 0 && !tune.ended.load(std::memory_order_relaxed)) {
        const int n = std::min({frames, kChunk, ring.Free()});
        if (n <= 0) return;
        const std::size_t got =
            tune.module->read_interleaved_stereo(kMixRate, static_cast<std::size_t>(n), decodeBuffer_.data());
        ring.Write(decodeBuffer_.data(), static_cast<int>(got));
        // A short read means the module reached its end.
        if (got < static_cast<std::size_t>(n)) tune.ended.store(true, std::memory_order_release);
        frames -= n;
    }
}

bool AudioMixer::DecodeAhead() {
    bool decoded = false;
    for (auto& tune : tunes_) {
        // Only tunes with a whole block of room are decoded, so a caller repeating this until it
        // returns false tops every ring up in block steps.
        if (!tune || tune->state != ChannelState::Playing || tune->ended.load(std::memory_order_relaxed) ||
            tune->ring->Free() < kDecodeBlock)
            continue;
        DecodeInto(*tune, kDecodeBlock);
        decoded = true;
    }
    return decoded;
}

int AudioMixer::FramesUntilDecodeRoom() const {
    int soonest = -1;
    for (const auto& tune : tunes_) {
        if (!tune || tune->state != ChannelState::Playing || tune->ended.load(std::memory_order_relaxed))
            continue;
        // Gives the frames still to be read before a block fits; e.g. a block of 1024 frames with
        // 300 free gives 724. 0 means there is room now, and -1 means no tune is decoding.
        const int frames = std::max(0, kDecodeBlock - tune->ring->Free());
        soonest = soonest < 0 ? frames : std::min(soonest, frames);
    }
    return soonest;
}

void AudioMixer::MixTunes(int frames) {
    const float music = musicVolume_;
    for (auto& tune : tunes_) {
        if (!tune || tune->state != ChannelState::Playing) continue;
        // Without a decoder running ahead, only the shortfall is decoded, and a ring already
        // holding enough decodes nothing. A short read leaves the rest of mix_ unchanged.
        if (!ahead_) DecodeInto(*tune, frames - tune->ring->Available());
        const int got = tune->ring->Read(tuneBuffer_.data(), frames);
        // E.g. music volume 0.5 and tune volume 80 give a gain of 0.4.
        const float gain = music * PercentGain(tune->volume);
        for (int i = 0; i < 2 * got; ++i) mix_[i] += tuneBuffer_[i] * gain;
    }
}

std::vector<int16_t> AudioMixer::Say(std::vector<int16_t> pcm, int rate) {
    // The new speech replaces the old, and the old buffer is handed back for the caller to free.
    speech_.pcm.swap(pcm);
    // Source frames per output frame, in 32.32 fixed point: a rate equal to kMixRate gives 1 <<
    // 32, and half of it gives 1 << 31.
    speech_.step = (static_cast<uint64_t>(rate) << 32) / kMixRate;
    speech_.voices[0] = Voice{!speech_.pcm.empty(), 0, ++playCount_, 1.0f, 1.0f};
    return pcm;
}

void AudioMixer::MixSamples(int frames) {
    for (auto& sample : samples_)
        if (sample) MixSample(*sample, frames);
    MixSample(speech_, frames);
}

void AudioMixer::MixSample(Sample& sample, int frames) {
    const uint64_t length = sample.pcm.size();
    for (Voice& v : sample.voices) {
        if (!v.active) continue;
        // Dividing by 32768 brings a 16-bit sample into about -1..1 before volume and pan apply.
        const float left = v.left * sampleVolume_ / 32768.0f;
        const float right = v.right * sampleVolume_ / 32768.0f;
        for (int i = 0; i < frames; ++i) {
            const uint64_t index = v.position >> 32;
            // A voice that runs past its last frame is switched off and mixes nothing more in this
            // call.
            if (index >= length) {
                v.active = false;
                break;
            }
            // Linear interpolation between neighbouring source frames.
            const float frac = static_cast<float>(v.position & 0xffffffffu) / 4294967296.0f;
            const float a = sample.pcm[index];
            const float b = index + 1 < length ? sample.pcm[index + 1] : 0.0f;
            const float s = a + (b - a) * frac;
            mix_[2 * i] += s * left;
            mix_[2 * i + 1] += s * right;
            v.position += sample.step;
        }
    }
}

void AudioMixer::Render(int16_t* out, int frames) {
    while (frames > 0) {
        const int n = std::min(frames, kChunk);
        // Each piece is mixed into mix_ from zero: tunes first, then effects and speech.
        std::fill_n(mix_.begin(), 2 * n, 0.0f);
        MixTunes(n);
        MixSamples(n);
        // Clamped (a NaN becomes -1, never an undefined conversion) and rounded half away from zero, with
        // plain comparisons: no library call per sample.
        for (int i = 0; i < 2 * n; ++i) {
            const float m = mix_[i];
            const float v = (!(m > -1.0f) ? -1.0f : m > 1.0f ? 1.0f : m) * 32767.0f;
            // E.g. 0.5 gives 16383.5, written as 16384; -1.0 gives -32767, and -32767.5 truncates
            // back to -32767, so the output stays within plus or minus 32767.
            out[i] = static_cast<int16_t>(v < 0.0f ? v - 0.5f : v + 0.5f);
        }
        out += 2 * n;
        frames -= n;
    }
}

}  // namespace platform
