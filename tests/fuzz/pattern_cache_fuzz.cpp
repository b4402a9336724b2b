// plcache.dat: a file is used only when its header names the loaded word list and its exact record count;
// any other file leaves the cache empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/wordlist.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::unique_ptr<WordListState> list = [] {
        auto loaded = std::make_unique<WordListState>();
        LoadWordList(*loaded);
        return loaded;
    }();
    LoadPatternCacheFrom(*list, fuzzing::WriteInput(data, size));
    const int32_t count = list->PatternCacheCount;
    if (count < 0 || count > kPatternCacheRecords) std::abort();
    if (count == 0) return 0;
    const std::string header = PatternCacheHeader(count, list->Hash);
    if (size != header.size() + static_cast<std::size_t>(count) * kPatternCacheRecordSize ||
        std::memcmp(data, header.data(), header.size()) != 0)
        std::abort();
    return 0;
}
