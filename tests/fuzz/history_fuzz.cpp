// The player's history: any bytes are read without a crash, every line is either counted as read or as
// skipped, and every line read is written back to the same text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/history_figures.h"
#include "engine/history_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr int64_t kNow = 1'797'000'000;  // December 2026
    HistoryFiguresBuilder builder(kNow);
    const HistoryReading reading =
        ParseHistory(bytes, kNow, [&builder](const HistoryLine& line, std::string_view) {
            const ParsedHistoryLine again = ParseHistoryLine(FormatHistoryLine(line), kNow);
            if (!again.Valid || FormatHistoryLine(again.Line) != FormatHistoryLine(line)) std::abort();
            builder.Add(line);
        });
    const HistoryFigures figures = builder.Finish();
    const auto lines =
        std::count(bytes.begin(), bytes.end(), '\n') + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
    const std::string header(kHistoryHeader);
    const bool headerLine = bytes.starts_with(header + "\n") || bytes.starts_with(header + "\r\n");
    if (reading.ValidLines + reading.SkippedTotal() + (headerLine ? 1 : 0) != lines) std::abort();
    if (figures.Levels != reading.ValidLines || figures.LastLevelScores.size() > kPlotLength) std::abort();
    return 0;
}
