// Generation logic. The pattern strings and word texts stay within their small-string buffers, so a run
// allocates nothing.
#include "engine/generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/game_math.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "engine/wordlist.h"

namespace {

constexpr int kMsPerCell = 12;
constexpr int kMsFailedStep = 10;
constexpr int kMsFailedOnLetter = 20;
constexpr int kTriesPerParameters = 3;
constexpr int kShortestWord = 2;
constexpr int kLongestWord = 12;

// The show of the running generation; never null while it runs.
const GeneratorShow* Show = nullptr;

double StepStart() { return Show->StepStart ? Show->StepStart() : 0.0; }
void PaceStep(double stepStart, int ms) {
    if (Show->PaceStep) Show->PaceStep(stepStart, ms);
}
void WordPlaced() {
    if (Show->WordPlaced) Show->WordPlaced();
}

bool IsLetterCell(int32_t code) { return code >= 'a' && code <= 'z'; }

struct Run {
    CellGrid& grid = Puzzle.Solution;
    int columns = 0;
    int rows = 0;
    int minLen = 0;
    int maxLen = 0;
    std::array<int, kGridStride> acrossPos{};
    std::array<int, kGridStride> downPos{};
    int acrossCount = 0;
};

void RecordWord(std::string_view word) {
    if (Puzzle.WordCount >= kMaxWords) return;
    ++Puzzle.WordCount;
    Puzzle.Words[Puzzle.WordCount].Text.assign(word);
}

// Phase 0: everything cleared, the grid and its spare column and row open.
void Clear(Run& run) {
    Puzzle.Solution = {};
    Puzzle.Board = {};
    for (WordEntry& w : Puzzle.Words) w = WordEntry{};
    Puzzle.WordCount = 0;
    for (int row = 0; row <= run.rows; ++row)
        for (int column = 0; column <= run.columns; ++column) run.grid(column, row) = kCellOpen;
}

// The letters a cell of row k may take so that a vertical word can still run down column x, as a pattern
// position: '?' for any letter, a bracketed set, or nothing (the pattern ends before this cell).
// Returns false when no letter is allowed.
bool ColumnPosition(const Run& run, int x, int k, std::string& pattern) {
    std::array<char, kGridStride + 1> column{};
    int len = 0;
    // Climb from the row above while the column stays open, with a random height limit.
    for (int row = k - 1; row >= 0; --row) {
        int32_t cell = run.grid(x, row);
        if (cell == kCellBlocked) break;
        std::copy_backward(column.begin(), column.begin() + len, column.begin() + len + 1);
        column[0] = cell == kCellOpen ? '?' : static_cast<char>(cell);
        ++len;
        int limit = Puzzle.MaxWordLength - Int(Rnd() * (Puzzle.MaxWordLength - Puzzle.MinWordLength));
        if (!(limit > len)) break;
    }
    std::string_view columnPattern(column.data(), static_cast<size_t>(len));
    if (len <= 1 || AllCharsAre(columnPattern, '?')) {
        pattern += '?';
        return true;
    }
    int vhi = std::min(len + run.rows - k, Puzzle.MaxWordLength);
    int vlo = std::min(std::max(len + 1, Puzzle.MinWordLength), vhi);
    uint32_t letters = len < vlo ? NextLetterMask(columnPattern, vlo, vhi) : 0;
    if (letters == 0) return false;
    if (letters == kAllLetters) {
        pattern += '?';
        return true;
    }
    pattern += '[';
    for (int i = 0; i < 26; ++i)
        if (letters & (1u << i)) pattern += static_cast<char>('a' + i);
    pattern += ']';
    return true;
}

// One word step of row k; returns after the step has been paced.
void AcrossStep(Run& run, int k) {
    double start = StepStart();
    int p = run.acrossPos[k];
    int rest = run.columns - p;
    int lo, hi;
    if (rest - run.minLen - 1 >= run.minLen) {
        int x = std::min(rest, run.maxLen);
        int l = x - Int(Rnd() * (x - run.minLen + 1));
        lo = run.minLen;
        hi = rest - l >= run.minLen + 1 ? l : std::min(rest, run.maxLen);
    } else {
        lo = std::min(rest, run.minLen);
        hi = std::min(rest, run.maxLen);
    }

    std::string_view word;
    if (k == Puzzle.FirstAcrossRow) {
        for (int attempt = 0; attempt < 2 && word.empty(); ++attempt) {
            char letter = static_cast<char>('a' + Int(Rnd() * 26));
            word = RandomWordWithPrefix(std::string_view(&letter, 1), lo, hi);
        }
    } else {
        // Room for a bracketed set of 26 letters in every cell of a row: reserved once.
        thread_local std::string pattern;
        pattern.reserve(kGridStride * 28);
        pattern.clear();
        int positions = 0;
        for (int x = p; positions < hi && positions < rest; ++x) {
            if ((x - Puzzle.FirstDownColumn) % 2 == 0) {
                if (!ColumnPosition(run, x, k, pattern)) break;
            } else {
                pattern += '?';
            }
            ++positions;
        }
        if (positions >= lo) word = RandomWordMatchingPrefix(pattern, lo, hi, positions);
    }

    if (!word.empty()) {
        int n = static_cast<int>(word.size());
        RecordWord(word);
        for (int i = 0; i < n; ++i) run.grid(p + i, k) = word[i];
        if (p + n == run.columns || run.grid(p + n, k) == kCellBlocked) {
            run.acrossPos[k] = p + n;
            PaceStep(start, n * kMsPerCell);
        } else {
            run.grid(p + n, k) = kCellBlocked;
            run.acrossPos[k] = p + n + 1;
            PaceStep(start, (n + 1) * kMsPerCell);
        }
        WordPlaced();
    } else {
        run.grid(p, k) = kCellBlocked;
        run.acrossPos[k] = p + 1;
        PaceStep(start, kMsFailedStep);
    }
}

void AcrossWords(Run& run) {
    for (int k = Puzzle.FirstAcrossRow; k <= run.rows - 1 && Puzzle.WordCount != Puzzle.MaxAcrossWords;
         k += 2) {
        for (;;) {
            AcrossStep(run, k);
            if (Puzzle.WordCount == Puzzle.MaxAcrossWords) break;
            if (run.columns - run.acrossPos[k] < run.minLen) break;
        }
        for (int x = run.acrossPos[k]; x < run.columns; ++x) run.grid(x, k) = kCellBlocked;
    }
    run.acrossCount = Puzzle.WordCount;
}

// Phase 2: a separator with no letter on either side opens again so a vertical word can pass.
void FreeSeparators(Run& run) {
    for (int k = Puzzle.FirstAcrossRow; k <= run.rows - 1; k += 2) {
        for (int x = Puzzle.FirstDownColumn; x < run.columns; ++x) {
            if (run.grid(x, k) != kCellBlocked) continue;
            bool left = x > 0 && IsLetterCell(run.grid(x - 1, k));
            bool right = IsLetterCell(run.grid(x + 1, k));
            if (!left && !right) run.grid(x, k) = kCellOpen;
        }
    }
}

std::string_view MatchShortening(std::string& pattern, int minLen) {
    std::string_view word = RandomWordMatching(pattern);
    if (!word.empty()) return word;
    while (word.empty() && static_cast<int>(pattern.size()) > minLen && pattern.back() == '?') {
        pattern.pop_back();
        word = RandomWordMatching(pattern);
    }
    // The number is drawn whenever the first try failed, found or not, so a seed gives the same crossword.
    const double r = Rnd();
    if (word.empty() && r > 0.4) {
        while (word.empty() && static_cast<int>(pattern.size()) - 2 >= minLen) {
            pattern.resize(pattern.size() - 2);
            word = RandomWordMatching(pattern);
        }
    }
    return word;
}

void DownStep(Run& run, int m) {
    double start = StepStart();
    int q = run.downPos[m];
    std::string pattern;  // at most 12 characters: no allocation
    int n = 0;
    for (int row = q; row < run.rows && n < Puzzle.MaxWordLength; ++row) {
        int32_t cell = run.grid(m, row);
        if (cell == kCellBlocked) break;
        if (cell == kCellOpen) {
            if (IsLetterCell(run.grid(m, row + 1)) && n + 2 > Puzzle.MaxWordLength) break;
            pattern += '?';
        } else {
            pattern += static_cast<char>(cell);
        }
        ++n;
    }

    std::string_view word;
    if (n >= run.minLen) word = MatchShortening(pattern, run.minLen);

    if (!word.empty()) {
        int t = static_cast<int>(word.size());
        RecordWord(word);
        for (int i = 0; i < t; ++i) run.grid(m, q + i) = word[i];
        int below = q + t;
        int32_t cell = run.grid(m, below);
        if (below == run.rows || cell != kCellOpen) {
            if (cell == kCellBlocked) {
                run.downPos[m] = q + t + 1;
                PaceStep(start, (t + 1) * kMsPerCell);
            } else {
                run.downPos[m] = q + t;
                PaceStep(start, t * kMsPerCell);
            }
        } else {
            run.grid(m, below) = kCellBlocked;
            run.downPos[m] = q + t + 1;
            PaceStep(start, (t + 1) * kMsPerCell);
        }
        WordPlaced();
    } else if (!IsLetterCell(run.grid(m, q))) {
        run.grid(m, q) = kCellBlocked;
        run.downPos[m] = q + 1;
        PaceStep(start, kMsFailedStep);
    } else {
        if (run.grid(m, q + 1) == kCellOpen) run.grid(m, q + 1) = kCellBlocked;
        run.downPos[m] = q + 2;
        PaceStep(start, kMsFailedOnLetter);
    }
}

void DownWords(Run& run) {
    for (int m = Puzzle.FirstDownColumn;
         m <= run.columns - 1 && Puzzle.WordCount - run.acrossCount != Puzzle.MaxDownWords; m += 2) {
        for (;;) {
            DownStep(run, m);
            if (Puzzle.WordCount - run.acrossCount == Puzzle.MaxDownWords) break;
            if (run.rows - run.downPos[m] < run.minLen) break;
        }
        for (int row = run.downPos[m]; row < run.rows; ++row)
            if (run.grid(m, row) == kCellOpen) run.grid(m, row) = kCellBlocked;
    }
}

// Phase 4: what is still open is blocked; the board learns its blocked cells.
void Finish(Run& run) {
    Puzzle.LetterCells = 0;
    for (int row = 0; row < run.rows; ++row) {
        for (int column = 0; column < run.columns; ++column) {
            int32_t& cell = run.grid(column, row);
            if (cell == kCellOpen) cell = kCellBlocked;
            if (cell == kCellBlocked)
                Puzzle.Board.Letters(column, row) = kCellBlocked;
            else
                ++Puzzle.LetterCells;
        }
    }
    if (Show->Finished) Show->Finished();
}

}  // namespace

void GenerateCrossword(const GeneratorShow& show) {
    Show = &show;
    // The arrays hold at most 15 x 15 cells plus the spare column and row.
    Puzzle.GridColumns = std::clamp(Puzzle.GridColumns, 1, kMaxGridSize);
    Puzzle.GridRows = std::clamp(Puzzle.GridRows, 1, kMaxGridSize);
    Puzzle.FirstAcrossRow = std::clamp(Puzzle.FirstAcrossRow, 0, 1);
    Puzzle.FirstDownColumn = std::clamp(Puzzle.FirstDownColumn, 0, 1);

    Run run;
    run.columns = Puzzle.GridColumns;
    run.rows = Puzzle.GridRows;
    // A minimum below one would let a row step past the spare column.
    run.minLen = std::max(Puzzle.MinWordLength, 1);
    run.maxLen = Puzzle.MaxWordLength;

    Clear(run);
    AcrossWords(run);
    FreeSeparators(run);
    DownWords(run);
    Finish(run);
    Show = nullptr;
}

bool GenerateLevelCrossword(const GeneratorShow& show) {
    auto tries = [&show] {
        for (int attempt = 0; attempt < kTriesPerParameters; ++attempt) {
            GenerateCrossword(show);
            if (Puzzle.WordCount > 0) return true;
        }
        return false;
    };
    if (tries()) return true;
    Puzzle.MinWordLength = kShortestWord;
    Puzzle.MaxWordLength = std::min(kLongestWord, std::max(Puzzle.GridColumns, Puzzle.GridRows));
    Puzzle.MaxAcrossWords = -1;
    Puzzle.MaxDownWords = -1;
    tries();
    return false;
}
