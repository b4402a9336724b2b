#include "shell/puzzle_commands.h"

#include <memory>
#include <ostream>
#include <string>

#include "base/utc_time.h"
#include "engine/daily_puzzle.h"
#include "engine/puzzle_code.h"
#include "engine/wordlist.h"

namespace {

// The list is large: on the heap, loaded with the pattern cache as the game loads them, so that the
// crossword is the one the game builds.
std::unique_ptr<WordListState> LoadedWordList() {
    auto list = std::make_unique<WordListState>();
    LoadWordList(*list);
    LoadPatternCache(*list);
    return list;
}

int Print(const PuzzleParameters& parameters, const WordListState& list, std::ostream& out) {
    const std::string code = EncodePuzzleCode(parameters);
    out << PuzzleText(PuzzleCrossword(list, parameters), code);
    return 0;
}

}  // namespace

int PrintDailyPuzzle(std::string_view date, std::ostream& out, std::ostream& err) {
    const std::optional<int64_t> day = platform::ParseUtcDate(date);
    if (!day || *day < kFirstDailyDay || *day > kLastDailyDay) {
        err << "korvane: '" << date << "' is not a date from 2000-01-01 to 9999-12-31 written YYYY-MM-DD\n";
        return 2;
    }
    const auto list = LoadedWordList();
    return Print(DailyParameters(*day, list->Hash), *list, out);
}

int PrintPuzzle(std::string_view code, std::ostream& out, std::ostream& err) {
    PuzzleParameters parameters;
    const std::string problem = DecodePuzzleCode(code, parameters);
    if (!problem.empty()) {
        err << "korvane: " << problem << '\n';
        return 2;
    }
    return Print(parameters, *LoadedWordList(), out);
}
