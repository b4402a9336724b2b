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

bool IsLetterCell(int32_t code) { return code >= 'a' && code <= 'z'; }

// One generation: everything it reads and writes, so that runs on other threads share nothing but the list.
struct Run {
    PuzzleModel& model;
    WordPick pick;
    const GeneratorShow& show;
    CellGrid& grid = model.Solution;
    // Room for a bracketed set of 26 letters in every cell of a row: reserved once.
    std::string pattern;
    int columns = 0;
    int rows = 0;
    int minLen = 0;
    int maxLen = 0;
    std::array<int, kGridStride> acrossPos{};
    std::array<int, kGridStride> downPos{};
    int acrossCount = 0;
};

double StepStart(const Run& run) { return run.show.StepStart ? run.show.StepStart() : 0.0; }
void PaceStep(const Run& run, double stepStart, int ms) {
    if (run.show.PaceStep) run.show.PaceStep(stepStart, ms);
}
void WordPlaced(const Run& run) {
    if (run.show.WordPlaced) run.show.WordPlaced();
}
double Draw(Run& run) { return run.pick.Draw.Next(); }

void RecordWord(Run& run, std::string_view word) {
    PuzzleModel& model = run.model;
    if (model.WordCount >= kMaxWords) return;
    ++model.WordCount;
    model.Words[model.WordCount].Text.assign(word);
}

// Phase 0: everything cleared, the grid and its spare column and row open.
void Clear(Run& run) {
    run.model.Solution = {};
    run.model.Board = {};
    for (WordEntry& w : run.model.Words) w = WordEntry{};
    run.model.WordCount = 0;
    for (int row = 0; row <= run.rows; ++row)
        for (int column = 0; column <= run.columns; ++column) run.grid(column, row) = kCellOpen;
}

// The letters a cell of row k may take so that a vertical word can still run down column x, as a pattern
// position: '?' for any letter, a bracketed set, or nothing (the pattern ends before this cell).
// Returns false when no letter is allowed.
bool ColumnPosition(Run& run, int x, int k, std::string& pattern) {
    std::array<char, kGridStride + 1> column{};
    int len = 0;
    // Climb from the row above while the column stays open, with a random height limit.
    for (int row = k - 1; row >= 0; --row) {
        int32_t cell = run.grid(x, row);
        if (cell == kCellBlocked) break;
        std::copy_backward(column.begin(), column.begin() + len, column.begin() + len + 1);
        column[0] = cell == kCellOpen ? '?' : static_cast<char>(cell);
        ++len;
        int limit =
            run.model.MaxWordLength - Int(Draw(run) * (run.model.MaxWordLength - run.model.MinWordLength));
        if (!(limit > len)) break;
    }
    std::string_view columnPattern(column.data(), static_cast<size_t>(len));
    if (len <= 1 || AllCharsAre(columnPattern, '?')) {
        pattern += '?';
        return true;
    }
    int vhi = std::min(len + run.rows - k, run.model.MaxWordLength);
    int vlo = std::min(std::max(len + 1, run.model.MinWordLength), vhi);
    uint32_t letters = 0;
    if (len < vlo) {
        if (run.show.LetterSetAsked) run.show.LetterSetAsked(columnPattern, vlo, vhi);
        letters = NextLetterMask(run.pick.List, columnPattern, vlo, vhi);
    }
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
    double start = StepStart(run);
    int p = run.acrossPos[k];
    int rest = run.columns - p;
    int lo, hi;
    if (rest - run.minLen - 1 >= run.minLen) {
        int x = std::min(rest, run.maxLen);
        int l = x - Int(Draw(run) * (x - run.minLen + 1));
        lo = run.minLen;
        hi = rest - l >= run.minLen + 1 ? l : std::min(rest, run.maxLen);
    } else {
        lo = std::min(rest, run.minLen);
        hi = std::min(rest, run.maxLen);
    }

    std::string_view word;
    if (k == run.model.FirstAcrossRow) {
        for (int attempt = 0; attempt < 2 && word.empty(); ++attempt) {
            char letter = static_cast<char>('a' + Int(Draw(run) * 26));
            word = RandomWordWithPrefix(run.pick, std::string_view(&letter, 1), lo, hi);
        }
    } else {
        std::string& pattern = run.pattern;
        pattern.clear();
        int positions = 0;
        for (int x = p; positions < hi && positions < rest; ++x) {
            if ((x - run.model.FirstDownColumn) % 2 == 0) {
                if (!ColumnPosition(run, x, k, pattern)) break;
            } else {
                pattern += '?';
            }
            ++positions;
        }
        if (positions >= lo) word = RandomWordMatchingPrefix(run.pick, pattern, lo, hi, positions);
    }

    if (!word.empty()) {
        int n = static_cast<int>(word.size());
        RecordWord(run, word);
        for (int i = 0; i < n; ++i) run.grid(p + i, k) = word[i];
        if (p + n == run.columns || run.grid(p + n, k) == kCellBlocked) {
            run.acrossPos[k] = p + n;
            PaceStep(run, start, n * kMsPerCell);
        } else {
            run.grid(p + n, k) = kCellBlocked;
            run.acrossPos[k] = p + n + 1;
            PaceStep(run, start, (n + 1) * kMsPerCell);
        }
        WordPlaced(run);
    } else {
        run.grid(p, k) = kCellBlocked;
        run.acrossPos[k] = p + 1;
        PaceStep(run, start, kMsFailedStep);
    }
}

void AcrossWords(Run& run) {
    for (int k = run.model.FirstAcrossRow;
         k <= run.rows - 1 && run.model.WordCount != run.model.MaxAcrossWords; k += 2) {
        for (;;) {
            AcrossStep(run, k);
            if (run.model.WordCount == run.model.MaxAcrossWords) break;
            if (run.columns - run.acrossPos[k] < run.minLen) break;
        }
        for (int x = run.acrossPos[k]; x < run.columns; ++x) run.grid(x, k) = kCellBlocked;
    }
    run.acrossCount = run.model.WordCount;
}

// Phase 2: a separator with no letter on either side opens again so a vertical word can pass.
void FreeSeparators(Run& run) {
    for (int k = run.model.FirstAcrossRow; k <= run.rows - 1; k += 2) {
        for (int x = run.model.FirstDownColumn; x < run.columns; ++x) {
            if (run.grid(x, k) != kCellBlocked) continue;
            bool left = x > 0 && IsLetterCell(run.grid(x - 1, k));
            bool right = IsLetterCell(run.grid(x + 1, k));
            if (!left && !right) run.grid(x, k) = kCellOpen;
        }
    }
}

std::string_view MatchShortening(Run& run, std::string& pattern, int minLen) {
    std::string_view word = RandomWordMatching(run.pick, pattern);
    if (!word.empty()) return word;
    while (word.empty() && static_cast<int>(pattern.size()) > minLen && pattern.back() == '?') {
        pattern.pop_back();
        word = RandomWordMatching(run.pick, pattern);
    }
    // The number is drawn whenever the first try failed, found or not, so a seed gives the same crossword.
    const double r = Draw(run);
    if (word.empty() && r > 0.4) {
        while (word.empty() && static_cast<int>(pattern.size()) - 2 >= minLen) {
            pattern.resize(pattern.size() - 2);
            word = RandomWordMatching(run.pick, pattern);
        }
    }
    return word;
}

void DownStep(Run& run, int m) {
    double start = StepStart(run);
    int q = run.downPos[m];
    std::string pattern;  // at most 12 characters: no allocation
    int n = 0;
    for (int row = q; row < run.rows && n < run.model.MaxWordLength; ++row) {
        int32_t cell = run.grid(m, row);
        if (cell == kCellBlocked) break;
        if (cell == kCellOpen) {
            if (IsLetterCell(run.grid(m, row + 1)) && n + 2 > run.model.MaxWordLength) break;
            pattern += '?';
        } else {
            pattern += static_cast<char>(cell);
        }
        ++n;
    }

    std::string_view word;
    if (n >= run.minLen) word = MatchShortening(run, pattern, run.minLen);

    if (!word.empty()) {
        int t = static_cast<int>(word.size());
        RecordWord(run, word);
        for (int i = 0; i < t; ++i) run.grid(m, q + i) = word[i];
        int below = q + t;
        int32_t cell = run.grid(m, below);
        if (below == run.rows || cell != kCellOpen) {
            if (cell == kCellBlocked) {
                run.downPos[m] = q + t + 1;
                PaceStep(run, start, (t + 1) * kMsPerCell);
            } else {
                run.downPos[m] = q + t;
                PaceStep(run, start, t * kMsPerCell);
            }
        } else {
            run.grid(m, below) = kCellBlocked;
            run.downPos[m] = q + t + 1;
            PaceStep(run, start, (t + 1) * kMsPerCell);
        }
        WordPlaced(run);
    } else if (!IsLetterCell(run.grid(m, q))) {
        run.grid(m, q) = kCellBlocked;
        run.downPos[m] = q + 1;
        PaceStep(run, start, kMsFailedStep);
    } else {
        if (run.grid(m, q + 1) == kCellOpen) run.grid(m, q + 1) = kCellBlocked;
        run.downPos[m] = q + 2;
        PaceStep(run, start, kMsFailedOnLetter);
    }
}

void DownWords(Run& run) {
    for (int m = run.model.FirstDownColumn;
         m <= run.columns - 1 && run.model.WordCount - run.acrossCount != run.model.MaxDownWords; m += 2) {
        for (;;) {
            DownStep(run, m);
            if (run.model.WordCount - run.acrossCount == run.model.MaxDownWords) break;
            if (run.rows - run.downPos[m] < run.minLen) break;
        }
        for (int row = run.downPos[m]; row < run.rows; ++row)
            if (run.grid(m, row) == kCellOpen) run.grid(m, row) = kCellBlocked;
    }
}

// Phase 4: what is still open is blocked; the board learns its blocked cells.
void Finish(Run& run) {
    run.model.LetterCells = 0;
    for (int row = 0; row < run.rows; ++row) {
        for (int column = 0; column < run.columns; ++column) {
            int32_t& cell = run.grid(column, row);
            if (cell == kCellOpen) cell = kCellBlocked;
            if (cell == kCellBlocked)
                run.model.Board.Letters(column, row) = kCellBlocked;
            else
                ++run.model.LetterCells;
        }
    }
    if (run.show.Finished) run.show.Finished();
}

}  // namespace

void GenerateCrossword(PuzzleModel& model, const WordListState& list, Random& random,
                       const GeneratorShow& show) {
    // The arrays hold at most 15 x 15 cells plus the spare column and row.
    model.GridColumns = std::clamp(model.GridColumns, 1, kMaxGridSize);
    model.GridRows = std::clamp(model.GridRows, 1, kMaxGridSize);
    model.FirstAcrossRow = std::clamp(model.FirstAcrossRow, 0, 1);
    model.FirstDownColumn = std::clamp(model.FirstDownColumn, 0, 1);

    Run run{model, WordPick{list, model, random}, show, model.Solution, {}};
    run.pattern.reserve(kGridStride * 28);
    run.columns = model.GridColumns;
    run.rows = model.GridRows;
    // A minimum below one would let a row step past the spare column.
    run.minLen = std::max(model.MinWordLength, 1);
    run.maxLen = model.MaxWordLength;

    Clear(run);
    AcrossWords(run);
    FreeSeparators(run);
    DownWords(run);
    Finish(run);
}

bool GenerateLevelCrossword(PuzzleModel& model, const WordListState& list, Random& random,
                            const GeneratorShow& show) {
    auto tries = [&] {
        for (int attempt = 0; attempt < kTriesPerParameters; ++attempt) {
            GenerateCrossword(model, list, random, show);
            if (model.WordCount > 0) return true;
        }
        return false;
    };
    if (tries()) return true;
    model.MinWordLength = kShortestWord;
    model.MaxWordLength = std::min(kLongestWord, std::max(model.GridColumns, model.GridRows));
    model.MaxAcrossWords = -1;
    model.MaxDownWords = -1;
    tries();
    return false;
}
