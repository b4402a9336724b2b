// Sound-effect files: any bytes are refused or give one 16-bit sample per frame the file holds, at a rate
// of 1,000 to 192,000 frames a second.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/audio_mixer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    platform::Sample sample;
    if (!platform::DecodeWav(data, size, sample)) return 0;
    const uint64_t slowest = (uint64_t{1000} << 32) / platform::kMixRate;
    const uint64_t fastest = (uint64_t{192000} << 32) / platform::kMixRate;
    if (sample.pcm.size() > size || sample.step < slowest || sample.step > fastest) std::abort();
    return 0;
}
