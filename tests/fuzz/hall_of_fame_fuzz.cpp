// The local hall-of-fame file: any bytes are refused or read back unchanged once written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/local_hof.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static HallOfFameTables tables, again;
    if (!DecodeHallOfFame(std::string_view(reinterpret_cast<const char*>(data), size), tables)) return 0;
    const std::string file = EncodeHallOfFame(tables);
    if (!DecodeHallOfFame(file, again) || EncodeHallOfFame(again) != file) std::abort();
    return 0;
}
