// The daily table's JSON: any answer is refused or read as at most the top places, each with a name the
// game can hold, never more entries than players.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "halloffame/daily_table.h"
#include "halloffame/hof_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<DailyTable> table = ParseDailyTable(text);
    if (!table) return 0;
    if (table->Entries.size() > static_cast<std::size_t>(hof_protocol::kPlaces)) std::abort();
    if (table->Players < static_cast<int64_t>(table->Entries.size())) std::abort();
    for (const DailyEntry& entry : table->Entries)
        if (entry.Name.empty() || entry.Name.size() > hof_protocol::kNameLength) std::abort();
    return 0;
}
