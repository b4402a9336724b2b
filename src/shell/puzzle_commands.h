#pragma once
// `korvane --print-daily YYYY-MM-DD` and `korvane --print-puzzle CODE`: the crossword as the player first
// sees it, the same bytes on every machine.
#include <iosfwd>
#include <string_view>

// Print the crossword and return 0, or one line on err and 2 for a malformed date or a refused code.
int PrintDailyPuzzle(std::string_view date, std::ostream& out, std::ostream& err);
int PrintPuzzle(std::string_view code, std::ostream& out, std::ostream& err);
