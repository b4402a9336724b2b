// The command line: each option, the last of --fullscreen / --windowed counting, and bad usage ending with
// status 2 and a short usage on standard error.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/paths.h"
#include "engine/meanings_file.h"
#include "korvane_version.h"
#include "support/temp_dir.h"

namespace {

// One row of the options table: the arguments without the program name, the expected action, and
// the expected display choices, where nullopt means that choice was not given.
struct Case {
    std::vector<std::string_view> args;
    CommandLineAction action;
    std::optional<bool> fullScreen;
    std::optional<int32_t> scale;
};

}  // namespace

TEST(CommandLine, OptionsTable) {
    using A = CommandLineAction;
    // The rows show these rules. The last of --fullscreen and --windowed wins, and a value may
    // follow as the next argument or after '='. --scale takes 0, 2 and 4 but not 5, -1, '2x' or
    // nothing. Bare words, and '=' on options that take no value, are bad usage. A bad argument
    // outweighs --help, and --help after --version still shows help. --stats after
    // --export-history or --print-puzzle leaves those actions in place.
    const std::vector<Case> cases = {
        {{}, A::Start, std::nullopt, std::nullopt},
        {{"--fullscreen"}, A::Start, true, std::nullopt},
        {{"--windowed"}, A::Start, false, std::nullopt},
        {{"--fullscreen", "--windowed"}, A::Start, false, std::nullopt},
        {{"--scale", "2"}, A::Start, std::nullopt, 2},
        {{"--scale=0"}, A::Start, std::nullopt, 0},
        {{"--windowed", "--scale", "4"}, A::Start, false, 4},
        {{"--help"}, A::ShowHelp, std::nullopt, std::nullopt},
        {{"-h"}, A::ShowHelp, std::nullopt, std::nullopt},
        {{"--version"}, A::ShowVersion, std::nullopt, std::nullopt},
        {{"--version", "--help"}, A::ShowHelp, std::nullopt, std::nullopt},
        {{"--bogus"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--help", "--bogus"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"game.sav"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--scale"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--scale", "5"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--scale", "-1"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--scale", "2x"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--scale="}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--fullscreen=yes"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--define", "cat"}, A::Define, std::nullopt, std::nullopt},
        {{"--define=cat", "--windowed"}, A::Define, false, std::nullopt},
        {{"--define"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--define="}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--stats"}, A::Stats, std::nullopt, std::nullopt},
        {{"--export-history", "out.csv"}, A::ExportHistory, std::nullopt, std::nullopt},
        {{"--export-history=out.csv", "--stats"}, A::ExportHistory, std::nullopt, std::nullopt},
        {{"--export-history"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--export-history="}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--stats=yes"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--print-daily", "2027-01-14"}, A::PrintDaily, std::nullopt, std::nullopt},
        {{"--print-puzzle=94DZNQKH2ZWZ", "--stats"}, A::PrintPuzzle, std::nullopt, std::nullopt},
        {{"--print-puzzle"}, A::BadUsage, std::nullopt, std::nullopt},
        {{"--print-daily="}, A::BadUsage, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Joins the arguments, each followed by a space, only to name the failing row in messages.
        for (std::string_view a : c.args) (shown += a) += ' ';
        const CommandLine parsed = ParseCommandLine(c.args);
        EXPECT_EQ(parsed.Action, c.action) << shown;
        // Display choices are recorded even for actions other than Start, as the --define=cat
        // --windowed row expects.
        EXPECT_EQ(parsed.Display.FullScreen, c.fullScreen) << shown;
        EXPECT_EQ(parsed.Display.WindowScale, c.scale) << shown;
        // Problem text is present exactly when the action is BadUsage.
        EXPECT_EQ(parsed.Problem.empty(), c.action != A::BadUsage) << shown;
    }
}

TEST(CommandLine, ReportsOnTheRightStreamWithTheRightStatus) {
    // The argc/argv form skips argv[0] as the program name. The run without options below shows
    // this, since a leftover word would be bad usage.
    const char* const argv[] = {"korvane", "--nonsense"};
    std::ostringstream out, err;
    EXPECT_EQ(ReportCommandLine(ParseCommandLine(2, argv), out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("unknown option '--nonsense'"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Usage: korvane"), std::string::npos);

    const char* const version[] = {"korvane", "--version"};
    std::ostringstream out2, err2;
    EXPECT_EQ(ReportCommandLine(ParseCommandLine(2, version), out2, err2), 0);
    // The version line is the program name, then the build's version macro and a newline, on
    // standard output only.
    EXPECT_EQ(out2.str(), std::string("Korvane ") + KORVANE_VERSION + "\n");
    EXPECT_EQ(err2.str(), "");

    const char* const help[] = {"korvane", "--help"};
    std::ostringstream out3, err3;
    EXPECT_EQ(ReportCommandLine(ParseCommandLine(2, help), out3, err3), 0);
    for (const char* option : {"--fullscreen", "--windowed", "--scale N", "--version", "--help"})
        EXPECT_NE(out3.str().find(option), std::string::npos) << option;

    const char* const none[] = {"korvane"};
    std::ostringstream out4, err4;
    EXPECT_EQ(ReportCommandLine(ParseCommandLine(1, none), out4, err4), 0);
    EXPECT_EQ(out4.str() + err4.str(), "") << "starting prints nothing";
}

// --define prints the bubble's lines with the source and exits 0; a word outside the list, a word without
// meaning or a missing meanings file gives one line on standard error and status 1.
TEST(CommandLine, DefinePrintsTheMeaningOrOneLineWhy) {
    const std::filesystem::path saved = platform::ProgramDataDir();
    // Points the data folder at the shipped content so the real meanings file is read; it is set
    // back at the end.
    platform::SetProgramDataDir(KORVANE_CONTENT_DIR);
    // Runs one --define through parse and report, hands back both streams as strings, and returns
    // the exit status.
    const auto define = [](const char* word, std::string& out, std::string& err) {
        const char* const argv[] = {"korvane", "--define", word};
        std::ostringstream outStream, errStream;
        const int status = ReportCommandLine(ParseCommandLine(3, argv), outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return status;
    };
    std::string out, err;
    EXPECT_EQ(define("Braininess", out, err), 0);
    EXPECT_EQ(err, "");
    // The headword comes out lower-case though it was asked capitalised, and the body lines are
    // indented by two spaces.
    EXPECT_TRUE(out.starts_with("braininess (noun)\n  from brainy: ")) << out;
    EXPECT_TRUE(out.ends_with("\n  Source: WordNet 3.0\n")) << out;
    const struct {
        const char* Word;
        const char* Reason;
    } missing[] = {{"qwzx", "not in the word list"}, {"smartphone", "No meaning is known"}};
    for (const auto& m : missing) {
        EXPECT_EQ(define(m.Word, out, err), 1) << m.Word;
        EXPECT_EQ(out, "");
        EXPECT_NE(err.find(m.Reason), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    // A data folder that does not exist leaves no meanings file to read, the third case that gives
    // status 1.
    platform::SetProgramDataDir(std::filesystem::temp_directory_path() / "korvane-no-such-folder");
    EXPECT_EQ(define("cat", out, err), 1);
    EXPECT_NE(err.find("Meanings are not available."), std::string::npos) << err;
    platform::SetProgramDataDir(saved);
}

// A meanings.dat holding control bytes (a terminal's escape sequences, a bell) prints only its text.
TEST(CommandLine, DefinePrintsOnlyPrintableText) {
    const std::filesystem::path saved = platform::ProgramDataDir();
    testing_support::TempDir dir;
    // A temporary data folder holding a copy of font14.ini and the crafted meanings.dat written
    // below.
    const std::filesystem::path fonts = std::filesystem::path("images") / "fonts";
    std::filesystem::create_directories(dir.Path() / fonts);
    std::filesystem::copy_file(std::filesystem::path(KORVANE_CONTENT_DIR) / fonts / "font14.ini",
                               dir.Path() / fonts / "font14.ini");
    // The fourth field and both meaning lines carry control bytes: escape, bell, delete and the
    // single byte 0x9D.
    const WordMeaning cat{"cat",
                          MeaningSource::WordNet,
                          "",
                          "noun\x1b[2J",
                          {"a small\x1b]0;title\x07 pet\x9d", "\x1b[31mred\x7f"}};
    std::ofstream(dir.Path() / "meanings.dat", std::ios::binary) << EncodeMeaningsFile({&cat, 1});
    platform::SetProgramDataDir(dir.Path());
    const char* const argv[] = {"korvane", "--define", "cat"};
    std::ostringstream out, err;
    EXPECT_EQ(ReportCommandLine(ParseCommandLine(3, argv), out, err), 0) << err.str();
    platform::SetProgramDataDir(saved);
    const std::string text = out.str();
    for (const char c : text)
        EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)) << static_cast<int>(c);
    // Only the control bytes are dropped: the printable '[2J' after the escape byte is still
    // printed.
    EXPECT_NE(text.find("[2J"), std::string::npos) << "the text around the controls stays: " << text;
    EXPECT_NE(text.find("pet"), std::string::npos) << text;
    // The 0x9D byte must not come out in its two-byte UTF-8 form either, which the printable check
    // above would let through.
    EXPECT_EQ(text.find("\xc2\x9d"), std::string::npos) << "no C1 control either";
}
