/*
 * Stereo frames pass from one writer to one reader through a ring whose positions are growing
 * 64-bit counters. A position's slot is its counter modulo the capacity, and the fill is the
 * difference between the two counters. Each side advances only its own counter and stores it with
 * release order after copying its frames. The other side loads it with acquire order, so it sees
 * the copied samples.
 */
#include "platform/music_ring.h"

#include <algorithm>

namespace platform {

MusicRing::MusicRing(int capacityFrames)
    : capacity_(capacityFrames), samples_(2 * static_cast<std::size_t>(capacityFrames)) {}

int MusicRing::Available() const {
    return static_cast<int>(written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire));
}

void MusicRing::Write(const float* frames, int count) {
    std::uint64_t at = written_.load(std::memory_order_relaxed);
    // Frames beyond Free() are dropped rather than overwriting frames that have not been read.
    count = std::min(count, Free());
    for (int done = 0; done < count;) {
        const int slot = static_cast<int>(at % static_cast<std::uint64_t>(capacity_));
        // A copy that would cross the end of the buffer is split: with capacity 1000 and slot 900,
        // 250 frames go as 100 frames and then 150 frames from slot 0.
        const int run = std::min(count - done, capacity_ - slot);
        std::copy_n(frames + 2 * done, 2 * run, samples_.begin() + 2 * slot);
        done += run;
        at += static_cast<std::uint64_t>(run);
    }
    written_.store(at, std::memory_order_release);
}

int MusicRing::Read(float* into, int count) {
    std::uint64_t at = read_.load(std::memory_order_relaxed);
    count = std::min(count, Available());
    for (int done = 0; done < count;) {
        const int slot = static_cast<int>(at % static_cast<std::uint64_t>(capacity_));
        const int run = std::min(count - done, capacity_ - slot);
        std::copy_n(samples_.begin() + 2 * slot, 2 * run, into + 2 * done);
        done += run;
        at += static_cast<std::uint64_t>(run);
    }
    read_.store(at, std::memory_order_release);
    return count;
}

// Moving the read counter up to the write counter discards the fill without touching the samples.
void MusicRing::Clear() { read_.store(written_.load(std::memory_order_acquire), std::memory_order_release); }

}  // namespace platform
