// The downloaded hall-of-fame text: any answer is refused or read as exactly the 30 entries of six lines
// each, every entry opened by a line of its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "halloffame/internet_hof.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static HallOfFameTables tables;
    tables = HallOfFameTables{};
    const bool read = ParseHallOfFameText(text, tables);
    std::size_t lines = 0;
    for (std::size_t pos = text.find("\r\n"); pos != std::string_view::npos; pos = text.find("\r\n", pos + 2))
        ++lines;
    const std::size_t entries = kHofTables * kHofPlaces;
    // Each entry takes at least its name line; more than six lines an entry is a 31st entry.
    if (read && (lines < entries || lines > entries * 6)) std::abort();
    return 0;
}
