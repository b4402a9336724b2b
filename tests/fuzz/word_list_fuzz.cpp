// The word-list resource: any bytes load without a fault.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/wordlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto list = std::make_unique<WordListState>();
    LoadWordListFrom(*list, std::span<const unsigned char>(data, size));
    return 0;
}
