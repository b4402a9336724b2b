// The player's history: any bytes are read without a crash, every line is either counted as read or as
// skipped, every line read is written back to the same text, and reading the bytes in small pieces (as
// the file is read) finds exactly what reading them whole finds. The first byte chooses the piece size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/history_figures.h"
#include "engine/history_file.h"

namespace {

constexpr int64_t kNow = 1'797'000'000;  // December 2026

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t pieceSize = data[0] % 64 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    HistoryFiguresBuilder builder(kNow);
    std::vector<std::string> whole;
    const HistoryReading reading =
        ParseHistory(bytes, kNow, [&](const HistoryLine& line, std::string_view text) {
            const ParsedHistoryLine again = ParseHistoryLine(FormatHistoryLine(line), kNow);
            if (!again.Valid || FormatHistoryLine(again.Line) != FormatHistoryLine(line)) std::abort();
            builder.Add(line);
            whole.emplace_back(text);
        });
    const HistoryFigures figures = builder.Finish();
    const auto lines =
        std::count(bytes.begin(), bytes.end(), '\n') + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
    const std::string header(kHistoryHeader);
    const bool headerLine = bytes.starts_with(header + "\n") || bytes.starts_with(header + "\r\n");
    if (reading.ValidLines + reading.SkippedTotal() + (headerLine ? 1 : 0) != lines) std::abort();
    if (figures.Levels != reading.ValidLines || figures.LastLevelScores.size() > kPlotLength) std::abort();

    std::vector<std::string> pieced;
    const HistoryReading inPieces = ParseHistory(
        bytes, kNow, [&](const HistoryLine&, std::string_view text) { pieced.emplace_back(text); },
        pieceSize);
    if (inPieces.ValidLines != reading.ValidLines || inPieces.Skipped != reading.Skipped || pieced != whole)
        std::abort();
    return 0;
}
