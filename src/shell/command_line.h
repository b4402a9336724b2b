#pragma once
// The program's options: start the game (with display choices that hold for this run only, leaving the
// stored settings alone), or only print the help, the version, a word's meaning or the player's statistics,
// print a crossword by its date or code, or export the player's history.
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "shell/display.h"

enum class CommandLineAction {
    Start,
    ShowHelp,
    ShowVersion,
    Define,
    Stats,
    ExportHistory,
    PrintDaily,
    PrintPuzzle,
    BadUsage
};

struct CommandLine {
    CommandLineAction Action = CommandLineAction::Start;
    DisplayOverrides Display;
    std::string Problem;  // what was wrong, for BadUsage
    std::string Word;     // for Define
    std::string File;     // for ExportHistory
    std::string Puzzle;   // the date for PrintDaily, the code for PrintPuzzle
};

// The arguments after the program's name.
CommandLine ParseCommandLine(std::span<const std::string_view> args);
CommandLine ParseCommandLine(int argc, const char* const* argv);

// Prints what the action asks for (help, version or meaning on out; the problem and a short usage on err)
// and returns the exit status: 0, 1 for a word without meaning or a history that cannot be exported, or 2
// for bad usage. Nothing is printed for Start.
int ReportCommandLine(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
