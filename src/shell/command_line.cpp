/*
 * Turns the program's arguments into one CommandLine and then acts on it. ParseCommandLine reads
 * every argument in order, collecting display choices and option values, and stops at the first
 * bad one with a BadUsage result. After the loop a fixed order picks the single action to run.
 * ReportCommandLine then prints help, the version or the problem itself, or hands the work to the
 * define, history and puzzle printers, and returns their exit status.
 */
#include "shell/command_line.h"

#include <charconv>
#include <ostream>
#include <vector>

#include "korvane_version.h"
#include "shell/define_word.h"
#include "shell/history_commands.h"
#include "shell/puzzle_commands.h"

namespace {

// Printed with the help and again after each usage problem.
constexpr const char* kUsage =
    "Usage: korvane [--fullscreen | --windowed] [--scale N] [--define WORD] [--stats]\n"
    "               [--export-history FILE] [--print-daily YYYY-MM-DD] [--print-puzzle CODE]\n"
    "               [--help] [--version]\n";

constexpr const char* kHelp =
    "Korvane, a crossword game.\n"
    "\n"
    "  --fullscreen   play full screen this time\n"
    "  --windowed     play in a window this time\n"
    "  --scale N      enlarge the window N times this time (1 to 4; 0 picks the largest that fits)\n"
    "  --define WORD  print what the word means and exit\n"
    "  --stats        print the statistics of your finished levels and exit\n"
    "  --export-history FILE\n"
    "                 write a copy of your history (its valid lines) to FILE and exit\n"
    "  --print-daily YYYY-MM-DD\n"
    "                 print the daily crossword of that UTC date as it starts, and exit\n"
    "  --print-puzzle CODE\n"
    "                 print the crossword of a puzzle code as it starts, and exit\n"
    "  --version      print the version and exit\n"
    "  --help         print this help and exit\n"
    "\n"
    "Without options the game starts as its settings say (~/.config/korvane/settings.ini).\n";

constexpr int kMaxScale = 4;

// The whole text must be a number from 0 to kMaxScale. For example "2x" fails because from_chars
// stops before the end, "-1" parses but is below 0, and "+2" and "" fail to parse at all.
bool ParseScale(std::string_view text, int32_t& scale) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, scale);
    return ec == std::errc() && ptr == end && scale >= 0 && scale <= kMaxScale;
}

// "--name VALUE" or "--name=VALUE" at args[i] (i moves past VALUE): true and value set when it is one
// of them, whether or not a value came (an empty value then).
bool OptionValue(std::span<const std::string_view> args, std::size_t& i, std::string_view name,
                 std::string& value) {
    // In the spaced form the next argument is taken whatever it looks like, so "--define --stats"
    // asks for the meaning of "--stats". When nothing follows, the value is empty and the caller
    // reports it as missing.
    const std::string_view arg = args[i];
    if (arg == name) {
        value = i + 1 < args.size() ? std::string(args[++i]) : std::string();
        return true;
    }
    // The '=' must come right after the name, so "--defineX" is not this option, while "--define="
    // yields an empty value.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

// Only Action and Problem are set, so display choices and values parsed before the problem are
// dropped.
CommandLine Bad(std::string problem) {
    CommandLine bad;
    bad.Action = CommandLineAction::BadUsage;
    bad.Problem = std::move(problem);
    return bad;
}

}  // namespace

// Values repeat by overwriting: a second --define replaces the first word. Because --print-daily
// and --print-puzzle share result.Puzzle, the later one sets both the text and the action.
CommandLine ParseCommandLine(std::span<const std::string_view> args) {
    CommandLine result;
    bool help = false;
    bool version = false;
    bool stats = false;
    CommandLineAction printAction = CommandLineAction::Start;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--fullscreen" || arg == "--windowed") {
            // For example "--windowed --fullscreen" ends full screen.
            result.Display.FullScreen = arg == "--fullscreen";  // the last one given counts
        } else if (arg == "--scale" || arg.starts_with("--scale=")) {
            std::string_view value;
            if (arg == "--scale") {
                // Unlike the OptionValue options, a bare trailing --scale is reported here, before
                // any value parsing.
                if (i + 1 == args.size()) return Bad("--scale needs a number");
                value = args[++i];
            } else {
                // Skips the eight characters of "--scale=".
                value = arg.substr(8);
            }
            int32_t scale = 0;
            if (!ParseScale(value, scale))
                return Bad("--scale takes 0 to 4, not '" + std::string(value) + "'");
            result.Display.WindowScale = scale;
        } else if (OptionValue(args, i, "--define", result.Word)) {
            if (result.Word.empty()) return Bad("--define needs a word");
        } else if (arg == "--stats") {
            stats = true;
        } else if (OptionValue(args, i, "--export-history", result.File)) {
            if (result.File.empty()) return Bad("--export-history needs a file");
        } else if (OptionValue(args, i, "--print-daily", result.Puzzle)) {
            if (result.Puzzle.empty()) return Bad("--print-daily needs a date");
            printAction = CommandLineAction::PrintDaily;
        } else if (OptionValue(args, i, "--print-puzzle", result.Puzzle)) {
            if (result.Puzzle.empty()) return Bad("--print-puzzle needs a code");
            printAction = CommandLineAction::PrintPuzzle;
        } else {
            return Bad("unknown option '" + std::string(arg) + "'");
        }
    }
    // When several actions are asked for, one wins in this order: help, version, define, print,
    // export, stats. With none of them, Action stays Start and the display choices apply.
    if (help) {
        result.Action = CommandLineAction::ShowHelp;
    } else if (version) {
        result.Action = CommandLineAction::ShowVersion;
    } else if (!result.Word.empty()) {
        result.Action = CommandLineAction::Define;
    } else if (printAction != CommandLineAction::Start) {
        result.Action = printAction;
    } else if (!result.File.empty()) {
        result.Action = CommandLineAction::ExportHistory;
    } else if (stats) {
        result.Action = CommandLineAction::Stats;
    }
    return result;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    // argv[0], the program's name, is skipped. An argc of 0 gives an empty range instead of
    // reading argv.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    return ParseCommandLine(args);
}

int ReportCommandLine(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    switch (commandLine.Action) {
        case CommandLineAction::Start:
            return 0;
        case CommandLineAction::ShowHelp:
            out << kUsage << kHelp;
            return 0;
        case CommandLineAction::ShowVersion:
            out << "Korvane " << KORVANE_VERSION << '\n';
            return 0;
        case CommandLineAction::Define:
            return PrintMeaning(commandLine.Word, out, err);
        case CommandLineAction::Stats:
            return PrintHistoryStats(out);
        case CommandLineAction::ExportHistory:
            return ExportHistory(commandLine.File, err);
        case CommandLineAction::PrintDaily:
            return PrintDailyPuzzle(commandLine.Puzzle, out, err);
        case CommandLineAction::PrintPuzzle:
            return PrintPuzzle(commandLine.Puzzle, out, err);
        case CommandLineAction::BadUsage:
            // Exit status 2 marks bad usage.
            err << "korvane: " << commandLine.Problem << '\n' << kUsage << "Try 'korvane --help' for more.\n";
            return 2;
    }
    // Reached only for a value outside the enumerators.
    return 2;
}
