#pragma once
// Decoded music waiting for the audio device: stereo float frames written ahead by the music thread and
// read by the device's callback, one writer and one reader without a lock between them.
#include <atomic>
#include <cstdint>
#include <vector>

namespace platform {

class MusicRing {
  public:
    explicit MusicRing(int capacityFrames);

    int Capacity() const { return capacity_; }
    int Available() const;  // frames written and not read yet
    int Free() const { return capacity_ - Available(); }
    // The writer: frames (at most Free()) from interleaved stereo.
    void Write(const float* frames, int count);
    // The reader: up to count frames into interleaved stereo; returns how many there were.
    int Read(float* into, int count);
    // Empties it; only while neither side runs.
    void Clear();

  private:
    int capacity_;
    std::vector<float> samples_;
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> read_{0};
};

}  // namespace platform
