// plcache.dat: any file fills the cache with at most its fixed number of records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/wordlist.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    LoadPatternCacheFrom(fuzzing::WriteInput(data, size));
    if (WordList.PatternCacheCount < 0 || WordList.PatternCacheCount > kPatternCacheRecords) std::abort();
    return 0;
}
