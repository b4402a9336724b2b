// Developer tool: generates crosswords unpaced and prints one, or times many.
//   crossgen columns rows min max maxAcross maxDown firstAcrossRow firstDownColumn seed [count]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "engine/generator.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "engine/wordlist.h"

namespace {

// Prints one character and a space per cell, with '#' for kCellBlocked and any other cell value
// cast to a character. It then prints Words[1] through Words[WordCount]; Words[0] is never
// printed.
void PrintCrossword(const PuzzleModel& model) {
    for (int row = 0; row < model.GridRows; ++row) {
        std::string line;
        for (int column = 0; column < model.GridColumns; ++column) {
            int32_t cell = model.Solution(column, row);
            line += cell == kCellBlocked ? '#' : static_cast<char>(cell);
            line += ' ';
        }
        std::cout << line << "\n";
    }
    std::cout << "\n" << model.WordCount << " words, " << model.LetterCells << " letter cells\n";
    for (int i = 1; i <= model.WordCount; ++i) std::cout << "  " << model.Words[i].Text << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Nine numeric arguments are required, and a tenth (count) switches to timing mode. Any other
    // count prints the usage and exits with status 2.
    if (argc != 10 && argc != 11) {
        std::cerr << "usage: crossgen columns rows min max maxAcross maxDown firstAcrossRow "
                     "firstDownColumn seed [count]\n";
        return 2;
    }
    std::vector<long> v;
    // The values are read with base 10 and no error check, so an argument that is not a number
    // reads as 0.
    for (int i = 1; i < argc; ++i) v.push_back(std::strtol(argv[i], nullptr, 10));
    const auto list = std::make_unique<WordListState>();
    LoadWordList(*list);
    base::SetProgramDataDir(KORVANE_CONTENT_DIR);
    LoadPatternCache(*list);
    PuzzleModel model;
    Random random;

    // Reseeds the generator and writes every size field from the command line before each
    // generation. The one model is reused, so each run starts from these values and its own seed.
    auto setUp = [&](uint64_t seed) {
        random = Random(seed);
        model.GridColumns = static_cast<int32_t>(v[0]);
        model.GridRows = static_cast<int32_t>(v[1]);
        model.MinWordLength = static_cast<int32_t>(v[2]);
        model.MaxWordLength = static_cast<int32_t>(v[3]);
        model.MaxAcrossWords = static_cast<int32_t>(v[4]);
        model.MaxDownWords = static_cast<int32_t>(v[5]);
        model.FirstAcrossRow = static_cast<int32_t>(v[6]);
        model.FirstDownColumn = static_cast<int32_t>(v[7]);
    };
    uint64_t seed = static_cast<uint64_t>(v[8]);
    if (argc == 10) {
        setUp(seed);
        GenerateCrossword(model, *list, random);
        PrintCrossword(model);
        return 0;
    }

    // Clamped to at least 1 so ms is never empty, because both at() and ms.back() index into it.
    long count = std::max(1L, v[9]);
    std::vector<double> ms;
    for (long i = 0; i < count; ++i) {
        // Run i uses seed + i, so any single timed run can be reproduced on its own by passing
        // that seed without a count. Only GenerateCrossword falls inside the timed span.
        setUp(seed + static_cast<uint64_t>(i));
        auto start = std::chrono::steady_clock::now();
        GenerateCrossword(model, *list, random);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // Takes the sorted time at index floor(q * n), capped at n - 1. With n = 10, q = 0.5 picks
    // index 5 (the upper middle value) and q = 0.99 picks index 9. With n = 200, q = 0.99 picks
    // index 198.
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
    };
    std::printf("%ld crosswords: median %.3f ms, 99th percentile %.3f ms, max %.3f ms\n", count, at(0.5),
                at(0.99), ms.back());
    std::printf("cache: %d records\n", list->PatternCacheCount);
    return 0;
}
