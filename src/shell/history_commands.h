#pragma once
// `korvane --stats` and `korvane --export-history FILE`.
#include <filesystem>
#include <iosfwd>

// Prints the history's figures as plain text; returns 0.
int PrintHistoryStats(std::ostream& out);
// Writes the header and the valid lines of the history to target (replaced whole) and returns 0, or says
// why not on err and returns 1. The history itself is never the target.
int ExportHistory(const std::filesystem::path& target, std::ostream& err);
