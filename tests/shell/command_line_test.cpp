// The command line: each option, the last of --fullscreen / --windowed counting, and bad usage ending with
// status 2 and a short usage on standard error.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "korvane_version.h"

namespace {

struct Case {
    std::vector<std::string_view> args;
    CommandLineAction action;
    std::optional<bool> fullScreen;
    std::optional<int32_t> scale;
};

}  // namespace

TEST(CommandLine, OptionsTable) {
    using A = CommandLineAction;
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
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view a : c.args) (shown += a) += ' ';
        const CommandLine parsed = ParseCommandLine(c.args);
        EXPECT_EQ(parsed.Action, c.action) << shown;
        EXPECT_EQ(parsed.Display.FullScreen, c.fullScreen) << shown;
        EXPECT_EQ(parsed.Display.WindowScale, c.scale) << shown;
        EXPECT_EQ(parsed.Problem.empty(), c.action != A::BadUsage) << shown;
    }
}

TEST(CommandLine, ReportsOnTheRightStreamWithTheRightStatus) {
    const char* const argv[] = {"korvane", "--nonsense"};
    std::ostringstream out, err;
    EXPECT_EQ(ReportCommandLine(ParseCommandLine(2, argv), out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("unknown option '--nonsense'"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Usage: korvane"), std::string::npos);

    const char* const version[] = {"korvane", "--version"};
    std::ostringstream out2, err2;
    EXPECT_EQ(ReportCommandLine(ParseCommandLine(2, version), out2, err2), 0);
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
