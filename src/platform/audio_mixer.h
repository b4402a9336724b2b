#pragma once
// The mixer behind the audio device: tracker tunes rendered by libopenmpt plus our own voices for the
// sound effects. It knows nothing of SDL, so tests and benchmarks drive it directly with Render().
// Not thread-safe by itself. With a device the music is decoded ahead on a thread of its own into a ring
// that the device's callback reads, so the decoder wakes for large blocks while the effects, mixed in the
// callback, keep the device's short latency. The device layer holds the music lock around every call
// that touches tunes and around DecodeAhead, and the audio lock around every call but DecodeAhead.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/music_ring.h"

namespace openmpt {
class module;
}

namespace platform {

constexpr int kMixRate = 44100;
constexpr int kMaxTunes = 8;
constexpr int kMaxSamples = 32;
constexpr int kMaxPlaybacks = 8;  // per sample, upper bound of the per-sample limit
constexpr uint32_t kTuneHandleBase = 0x10000;
constexpr uint32_t kSampleHandleBase = 0x20000;
constexpr int kPanKeep = -101;

enum class ChannelState { Stopped = 0, Playing = 1, Paused = 3 };

// A loaded tune. Its module (the decoded patterns and samples, megabytes where the file is kilobytes) is
// built from the file's bytes when the tune first plays, outside the audio lock.
struct Tune {
    std::ostream log{nullptr};       // discards the library's messages; outlives the module
    std::vector<std::uint8_t> file;  // until the module is built
    std::unique_ptr<openmpt::module> module;
    ChannelState state = ChannelState::Stopped;
    int volume = 100;
    Tune();
    ~Tune();
};

struct Voice {
    bool active = false;
    uint64_t position = 0;  // 32.32 fixed point, in source frames
    uint64_t started = 0;   // start sequence: the oldest is replaced first
    float left = 1.0f;
    float right = 1.0f;
};

// A loaded effect: mono 16-bit PCM at its own rate.
struct Sample {
    std::vector<int16_t> pcm;
    uint64_t step = 0;  // source frames per output frame, 32.32
    int maxPlaybacks = 1;
    std::array<Voice, kMaxPlaybacks> voices{};
};

// Parse a RIFF WAVE file of 8- or 16-bit PCM, mono or stereo (mixed down), any rate.
bool DecodeWav(const uint8_t* data, size_t size, Sample& out);
// Load a tune file; null when the file cannot be read or is not a module.
std::unique_ptr<Tune> LoadTuneFile(const std::filesystem::path& path);
// The module of a loaded tune, built from its file; null when the library cannot build it.
std::unique_ptr<openmpt::module> BuildTuneModule(Tune& tune);

class AudioMixer {
  public:
    // Installing takes ownership without allocating; 0 when every slot is taken.
    uint32_t AddTune(std::unique_ptr<Tune> tune);
    uint32_t AddSample(std::unique_ptr<Sample> sample);

    void SetSampleVolume(int volume);  // 0..100
    void SetMusicVolume(int volume);   // 0..100
    int SampleVolume() const { return static_cast<int>(sampleVolume_ * 100.0f + 0.5f); }
    int MusicVolume() const { return static_cast<int>(musicVolume_ * 100.0f + 0.5f); }

    // A tune whose module is not built yet; null for any other handle.
    Tune* UnbuiltTune(uint32_t handle) const;
    // Builds the tune's module first when it has none.
    bool PlayTune(uint32_t handle, int order, int row, bool loop);
    bool PlaySample(uint32_t handle, int pan);  // pan -100..100, or kPanKeep for the centre default
    bool Pause(uint32_t handle);
    bool Resume(uint32_t handle);
    bool Stop(uint32_t handle);  // a sample handle stops all its playbacks
    bool SetVolume(uint32_t handle, int volume);
    int Volume(uint32_t handle) const;  // the tune's own volume, -1 for no tune
    ChannelState State(uint32_t handle) const;
    bool Position(uint32_t handle, int& order, int& row) const;
    int ActivePlaybacks(uint32_t handle) const;

    // Mix `frames` stereo frames of signed 16-bit audio into `out` (2 * frames values).
    void Render(int16_t* out, int frames);

    // From now on Render takes the tunes' mix from the ring that DecodeAhead fills. Starting, pausing,
    // resuming or stopping a tune drops what was decoded ahead; volume changes are heard once it has played.
    void DecodeMusicAhead() { ahead_ = true; }
    static constexpr int kDecodeBlock = 4096;
    // The music thread: decodes a block of the tunes' mix into the ring when one fits. False when none
    // fits or no tune plays.
    bool DecodeAhead();
    const MusicRing& Ring() const { return ring_; }

  private:
    static constexpr int kChunk = 1024;  // the device's buffer: one decoding call per callback
    Tune* FindTune(uint32_t handle) const;
    Sample* FindSample(uint32_t handle) const;
    // Returns how many frames of the mix the tunes wrote into `mix`; the rest of it is left as it was.
    int MixTunes(float* mix, int frames);
    void DropDecodedAhead();
    void MixSamples(int frames);

    std::array<std::unique_ptr<Tune>, kMaxTunes> tunes_{};
    std::array<std::unique_ptr<Sample>, kMaxSamples> samples_{};
    std::array<float, 2 * kChunk> mix_{};
    std::array<float, 2 * kChunk> tuneBuffer_{};
    std::array<float, 2 * kChunk> aheadBuffer_{};
    MusicRing ring_{2 * kDecodeBlock};
    bool ahead_ = false;
    float sampleVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    uint64_t playCount_ = 0;
};

}  // namespace platform
