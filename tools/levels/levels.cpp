// Writes levels.dat, the 100 fixed-size level records, from the readable table in data/levels.txt.
// Usage: levels <levels.txt> <levels.dat>
#include "engine/levels.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/win1252.h"
#include "engine/text_trim.h"

namespace {

// Table lines: spaces, tabs and a carriage return at either end are not part of a field.
std::string TrimLine(std::string_view text) { return Trim(text, " \t\r"); }

// "N cols rows min max across down firstRow firstColumn MM:SS help bonus | hint | hint | hint"
bool ParseRow(const std::string& line, int& number, LevelRecord& level, std::string& error) {
    std::vector<std::string> parts;
    std::stringstream split(line);
    for (std::string part; std::getline(split, part, '|');) parts.push_back(part);
    if (parts.empty() || parts.size() > 4) {
        error = "expected the numbers and at most three hint lines separated by |";
        return false;
    }
    std::istringstream numbers(parts[0]);
    std::string time;
    numbers >> number >> level.GridColumns >> level.GridRows >> level.MinWordLength >> level.MaxWordLength >>
        level.MaxAcrossWords >> level.MaxDownWords >> level.FirstAcrossRow >> level.FirstDownColumn >> time >>
        level.HelpLetters >> level.BonusWords;
    std::string rest;
    if (numbers.fail() || (numbers >> rest)) {
        error = "expected twelve numbers";
        return false;
    }
    if (std::sscanf(time.c_str(), "%d:%d", &level.TimeMinutes, &level.TimeSeconds) != 2) {
        error = "time must be MM:SS";
        return false;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string hint = base::Utf8ToWin1252(TrimLine(parts[i]));
        if (hint.size() > static_cast<std::size_t>(kLevelHintSize)) {
            error = "hint line longer than 50 characters";
            return false;
        }
        level.Hints[i - 1] = hint;
    }
    if (level.Hints[0].empty() && (!level.Hints[1].empty() || !level.Hints[2].empty())) {
        error = "a hint needs its first line";
        return false;
    }
    error = CheckLevelRecord(level);
    return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: levels <levels.txt> <levels.dat>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    std::string bytes;
    int expected = 1;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const std::string text = TrimLine(line);
        if (text.empty() || text[0] == '#') continue;
        int number = 0;
        LevelRecord level;
        std::string error;
        if (!ParseRow(text, number, level, error) || number != expected) {
            if (error.empty()) error = "level " + std::to_string(expected) + " expected here";
            std::cerr << argv[1] << ":" << lineNumber << ": " << error << "\n";
            return 1;
        }
        std::array<unsigned char, kLevelRecordSize> record{};
        EncodeLevelRecord(level, record);
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
        ++expected;
    }
    if (expected != kLevelCount + 1) {
        std::cerr << argv[1] << ": " << expected - 1 << " levels, expected " << kLevelCount << "\n";
        return 1;
    }
    if (!base::WriteFileAtomically(argv[2], bytes)) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
