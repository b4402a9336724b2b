/*
 * Two command-line actions over the history file. One prints its summary figures; the other copies
 * its valid lines under a fresh header to another file through an atomic write.
 */
#include "shell/history_commands.h"

#include <ostream>
#include <system_error>

#include "base/atomic_file.h"
#include "base/utc_time.h"
#include "engine/history_figures.h"
#include "engine/history_text.h"

int PrintHistoryStats(std::ostream& out) {
    out << HistoryReport(SummariseHistory(HistoryPath(), base::UtcNow()));
    return 0;
}

int ExportHistory(const std::filesystem::path& target, std::ostream& err) {
    const std::filesystem::path history = HistoryPath();
    std::error_code error;
    // equivalent is given an error_code, so a target that does not exist yet gives false instead
    // of throwing.
    if (std::filesystem::equivalent(target, history, error)) {
        err << "korvane: " << target.string() << " is the history itself; it is never rewritten\n";
        return 1;
    }
    std::string copy = std::string(kHistoryHeader) + '\n';
    const HistoryReading reading =
        ReadHistory(history, base::UtcNow(), [&copy](const HistoryLine&, std::string_view text) {
            copy += text;
            copy += '\n';
        });
    // Any other reading state still writes the header plus whatever lines came through.
    if (reading.State == HistoryFileState::NotRegular || reading.State == HistoryFileState::Unreadable) {
        err << "korvane: cannot read " << history.string()
            << (reading.State == HistoryFileState::NotRegular ? ": not a regular file\n" : "\n");
        return 1;
    }
    if (!base::WriteFileAtomically(target, copy)) {
        err << "korvane: cannot write " << target.string() << '\n';
        return 1;
    }
    return 0;
}
