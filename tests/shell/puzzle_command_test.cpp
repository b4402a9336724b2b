// `korvane --print-daily DATE` and `korvane --print-puzzle CODE` end to end on the real binary: the
// crossword's bytes, and one line and status 2 for what is not a date or a code.
#include <gtest/gtest.h>

#include <string>

#include "engine/puzzle_digests.h"
#include "engine/word_list_hash.h"
#include "support/program_run.h"

namespace {

using testing_support::RunProgram;

std::string Korvane(const std::string& options) { return "'" KORVANE_BINARY "' " + options; }

TEST(PuzzleCommand, PrintsTheCrosswordOfADateOrACode) {
    for (const engine_test::PuzzleDigest& expected : engine_test::kPuzzleDigests) {
        const std::string option = expected.Daily ? "--print-daily " : "--print-puzzle ";
        const auto run = RunProgram(Korvane(option + std::string(expected.Input) + " 2>/dev/null"));
        EXPECT_EQ(run.Status, 0) << expected.Input;
        EXPECT_EQ(run.Output.substr(0, 13), std::string(expected.Code) + "\n");
        EXPECT_EQ(Fnv1a64(run.Output), expected.Digest) << run.Output;
    }
}

TEST(PuzzleCommand, RefusesWithOneLineAndStatusTwo) {
    const struct {
        const char* options;
        const char* reason;
        bool usage = false;  // a usage error also prints the usage
    } cases[] = {
        {"--print-daily 2027-02-30", "is not a date"},
        {"--print-daily 2027-1-5", "is not a date"},
        {"--print-daily 1999-12-31", "is not a date"},
        {"--print-daily 12027-01-05", "is not a date"},
        {"--print-puzzle 94DZNQKH2ZWY", "typing error"},
        {"--print-puzzle 94DZNQKH2ZW", "12 characters"},
        {"--print-puzzle O4DZNQKH2ZWZ", "no 0, 1, I, L or O"},
        {"--print-puzzle", "needs a code", true},
        {"--print-daily=", "needs a date", true},
    };
    for (const auto& c : cases) {
        const auto run = RunProgram(Korvane(std::string(c.options) + " 2>&1 >/dev/null"));
        EXPECT_EQ(run.Status, 2) << c.options;
        EXPECT_NE(run.Output.find(c.reason), std::string::npos) << c.options << ": " << run.Output;
        if (!c.usage) {
            EXPECT_EQ(run.Output.find('\n'), run.Output.size() - 1) << "one line: " << run.Output;
        }
    }
}

}  // namespace
