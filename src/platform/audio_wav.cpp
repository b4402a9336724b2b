/*
 * Turns a RIFF WAVE file into a Sample's mono 16-bit pcm and its 32.32 step, walking the chunks
 * for the format and the data and averaging stereo frames down to one channel.
 */
#include <cstring>

#include "base/little_endian.h"
#include "platform/audio_mixer.h"

namespace platform {

bool DecodeWav(const uint8_t* data, size_t size, Sample& out) {
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    int channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* pcm = nullptr;
    size_t pcmBytes = 0;
    size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = data + at;
        const size_t length = base::ReadLe32(chunk + 4);
        // A chunk claiming more bytes than the file still holds is cut to what is there.
        const size_t avail = std::min(length, size - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && avail >= 16) {
            if (base::ReadLe16(chunk + 8) != 1) return false;  // PCM only
            channels = base::ReadLe16(chunk + 10);
            rate = base::ReadLe32(chunk + 12);
            bits = base::ReadLe16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            pcm = chunk + 8;
            pcmBytes = avail;
        }
        // Chunk bodies are padded to an even size, so an odd length skips one byte more.
        at += 8 + length + (length & 1);
    }
    if (!pcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < 1000 || rate > 192000)
        return false;
    const size_t frameBytes = static_cast<size_t>(channels * bits / 8);
    const size_t frames = pcmBytes / frameBytes;
    out.pcm.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) {
            const uint8_t* s = pcm + f * frameBytes + static_cast<size_t>(c * bits / 8);
            // 8-bit samples are unsigned around 128; subtracting 128 and scaling by 256 brings
            // them to the 16-bit range.
            sum += bits == 16 ? static_cast<int16_t>(base::ReadLe16(s)) : (s[0] - 128) * 256;
        }
        out.pcm[f] = static_cast<int16_t>(sum / channels);
    }
    // A 22050 Hz file gives 2^31, half a source frame per output frame.
    out.step = (static_cast<uint64_t>(rate) << 32) / kMixRate;
    return true;
}

}  // namespace platform
