#pragma once
// The mixer behind the audio device: tracker tunes rendered by libopenmpt plus our own voices for the
// sound effects. It knows nothing of SDL, so tests and benchmarks drive it directly with Render().
// Not thread-safe by itself. Each tune is decoded into a ring of its own; Render reads the rings and
// applies the volumes, so a volume change is heard at once and a paused tune keeps what it decoded ahead.
// With a device the rings are filled ahead on a thread of its own, so the decoder wakes for large blocks
// while the effects, mixed in the callback, keep the device's short latency. The device layer holds the
// music lock around every call that touches tunes and around the decoder's calls, and the audio lock
// around every call but the decoder's.
#include <array>
#include <atomic>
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
    std::unique_ptr<MusicRing> ring;  // decoded, not heard yet; made when the tune first plays
    std::atomic<bool> ended{false};   // the module has given its last frame to the ring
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
    // Nothing is heard or about to be: no tune plays and no effect sounds.
    bool Silent() const;

    // Speech: one announcement at a time at the effects' volume, centred; a new one cuts the one playing.
    // Takes the pcm without allocating and hands back the previous one, to be freed outside the lock.
    std::vector<int16_t> Say(std::vector<int16_t> pcm, int rate);
    bool Saying() const { return speech_.voices[0].active; }

    // Mix `frames` stereo frames of signed 16-bit audio into `out` (2 * frames values).
    void Render(int16_t* out, int frames);

    // From now on Render only reads what DecodeAhead put in the rings; without it Render decodes what it
    // needs itself. Starting or stopping a tune drops what it decoded ahead; pausing keeps it.
    void DecodeMusicAhead() { ahead_ = true; }
    // A block lasts 0.37 s: the music thread wakes that seldom, and the ring of two blocks keeps one
    // block's time in hand against a late wake.
    static constexpr int kDecodeBlock = 16384;
    // The music thread: decodes a block into the ring of each playing tune that has room for one. False
    // when none had room.
    bool DecodeAhead();
    // Frames the device must play before some playing tune's ring has room for a block; -1 when no
    // playing tune has more to decode.
    int FramesUntilDecodeRoom() const;

  private:
    static constexpr int kChunk = 1024;  // the device's buffer: one decoding call per callback
    Tune* FindTune(uint32_t handle) const;
    Sample* FindSample(uint32_t handle) const;
    // Decodes up to `frames` frames of the tune into its ring.
    void DecodeInto(Tune& tune, int frames);
    // Adds the playing tunes' next `frames` frames from their rings into the mix, at today's volumes.
    void MixTunes(int frames);
    void MixSamples(int frames);
    void MixSample(Sample& sample, int frames);

    std::array<std::unique_ptr<Tune>, kMaxTunes> tunes_{};
    std::array<std::unique_ptr<Sample>, kMaxSamples> samples_{};
    Sample speech_;
    std::array<float, 2 * kChunk> mix_{};
    std::array<float, 2 * kChunk> tuneBuffer_{};
    std::array<float, 2 * kChunk> decodeBuffer_{};
    bool ahead_ = false;
    float sampleVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    uint64_t playCount_ = 0;
};

}  // namespace platform
