// `korvane --stats` and `korvane --export-history FILE` end to end: the real binary on a history with
// good and bad lines, and the exports that must fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "halloffame/test_files.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// The header row of every history file; kept on its own so an export can be compared byte for byte
// with header plus good lines.
const std::string kHeader = "finished,game,level,score,level_score,moves,seconds,hints,bonus_words,code\n";
// Three valid results: two classic levels of one game (level scores 120 and 130, final score 250,
// moves 14 and 12) and one timed level, so the stats expect best 130 and average (120+130)/2 =
// 125.0 for level score and (14+12)/2 = 13.0 moves.
const std::string kGood =
    "2026-01-10T10:00:00Z,classic,1,120,120,14,95,3,1,\n"
    "2026-01-10T10:05:00Z,classic,2,250,130,12,80,3,1,\n"
    "2026-01-11T09:00:00Z,timed,1,400,400,20,100,3,0,\n";
// Lines the reader must skip and count: a negative score, a line dated in the future and an
// unparsable line; with the unterminated tail the stats test appends, they give the four skips its
// summary names.
const std::string kBad =
    "2026-01-10T10:07:00Z,classic,3,-1,0,0,0,0,0,\n"
    "2999-01-01T00:00:00Z,classic,3,300,50,9,9,0,0,\n"
    "garbage\n";

class HistoryCommand : public ::testing::Test {
  protected:
    // Runs the real binary with XDG_DATA_HOME inside the test's temp dir, so it reads and writes
    // only this test's history; stderr is merged into Output so error text can be searched.
    // Options go into a shell command line, so callers single-quote paths.
    ProgramRun Korvane(const std::string& options) {
        const std::string command = "XDG_DATA_HOME='" + (home_.Path() / "data").string() +
                                    "' '" KORVANE_BINARY "' " + options + " 2>&1";
        return testing_support::RunProgram(command);
    }
    // Where the program looks for its history under the data home; the tests write and read it
    // directly.
    fs::path History() const { return home_.Path() / "data" / "korvane" / "history.csv"; }

    testing_support::TempDir home_;
};

TEST_F(HistoryCommand, StatsPrintsTheFiguresAndTheSkippedLines) {
    // With no history at all the command still exits with status 0 and says there is nothing yet.
    ProgramRun run = Korvane("--stats");
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Output.find("No statistics yet"), std::string::npos) << run.Output;

    // The fragment with no newline stands for a line torn by an interrupted write.
    WriteBytes(History(), kHeader + kGood + kBad + "2026-01-12T0");
    run = Korvane("--stats");
    EXPECT_EQ(run.Status, 0);
    for (const char* expected :
         {"Classic\n", "  Games played                1", "  Levels finished             2",
          "  Score                     250      250.0", "  Level score               130      125.0",
          "  Moves per level            12       13.0", "Timed\n",
          "  Score                     400      400.0",
          "4 lines skipped: 1 torn, 1 garbled, 1 dated in the future, 1 out of range"})
        EXPECT_NE(run.Output.find(expected), std::string::npos) << expected << "\n" << run.Output;
    // No daily lines means the daily section, streak included, is left out.
    EXPECT_EQ(run.Output.find("Daily"), std::string::npos) << "no dailies, no streak";
}

TEST_F(HistoryCommand, ExportWritesTheValidLinesOrSaysWhyNot) {
    WriteBytes(History(), kHeader + kGood + kBad);
    const fs::path copy = home_.Path() / "copy.csv";
    // A good export prints nothing and copies only the header and the valid lines.
    ProgramRun run = Korvane("--export-history '" + copy.string() + "'");
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output, "");
    EXPECT_EQ(ReadBytes(copy), kHeader + kGood);
    EXPECT_EQ(ReadBytes(History()), kHeader + kGood + kBad) << "the history is left as it was";

    const struct {
        const char* name;
        fs::path target;
        const char* reason;
    } failures[] = {
        {"the history itself", History(), "is the history itself"},
        {"a folder that does not exist", "/proc/no-such-folder/copy.csv", "cannot write"},
    };
    // Each refused target exits with status 1 and names its reason; the history is checked
    // unchanged once after the loop.
    for (const auto& f : failures) {
        run = Korvane("--export-history '" + f.target.string() + "'");
        EXPECT_EQ(run.Status, 1) << f.name;
        EXPECT_NE(run.Output.find(f.reason), std::string::npos) << f.name << ": " << run.Output;
    }
    EXPECT_EQ(ReadBytes(History()), kHeader + kGood + kBad);

    // A directory in the history's place must be refused as a source, not read.
    fs::remove(History());
    fs::create_directory(History());
    run = Korvane("--export-history '" + copy.string() + "'");
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Output.find("not a regular file"), std::string::npos) << run.Output;
}

}  // namespace
