/*
 * Packs puzzle parameters and a seed into a 12-symbol code and back. The eight fields are
 * mixed-radix digits below the seed. Encoding folds them in from the last field to the first, so
 * Rows ends least significant, writes the number as 11 base-31 symbols, most significant first,
 * and adds a check symbol. Decoding skips spaces and hyphens, verifies the check, then peels the
 * digits off Rows first and leaves the seed. PuzzleLevel and BuildPuzzleCrossword turn parameters
 * into a crossword, which PuzzleText prints.
 */
#include "engine/puzzle_code.h"

#include <array>
#include <cctype>

#include "engine/level_build.h"
#include "engine/levels.h"
#include "engine/random.h"
#include "engine/scoring.h"

namespace {

constexpr uint64_t kSymbols = kPuzzleCodeAlphabet.size();
constexpr std::size_t kValueLength = kPuzzleCodeLength - 1;

// Each field as a digit of a mixed radix: its lowest value and how many values it takes.
struct Field {
    int32_t PuzzleParameters::*Member;
    int32_t Lowest;
    int32_t Count;
};
// Each Count is the number of values a field may take from Lowest up, so rows 3..15 are 13 values.
// The product of all Counts must equal kPuzzleParameterRadix, as the static_assert below checks.
constexpr std::array<Field, 8> kFields = {{
    {&PuzzleParameters::Rows, 3, 13},
    {&PuzzleParameters::Columns, 3, 13},
    {&PuzzleParameters::MinWordLength, 2, 11},
    {&PuzzleParameters::MaxWordLength, 2, 11},
    {&PuzzleParameters::BonusWords, 0, 7},
    {&PuzzleParameters::HelpLetters, 0, 5},
    {&PuzzleParameters::FirstAcrossRow, 0, 2},
    {&PuzzleParameters::FirstDownColumn, 0, 2},
}};

constexpr uint64_t FieldRadix() {
    uint64_t radix = 1;
    for (const Field& field : kFields) radix *= static_cast<uint64_t>(field.Count);
    return radix;
}
static_assert(FieldRadix() == kPuzzleParameterRadix);

int SymbolValue(char c) {
    const std::size_t at = kPuzzleCodeAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Weights 1..12 over the twelve characters sum to 0 modulo the prime 31: any one wrong character and any
// two neighbours swapped change the sum.
uint64_t WeightedSum(const std::array<int, kPuzzleCodeLength>& values, std::size_t count) {
    uint64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += (i + 1) * static_cast<uint64_t>(values[i]);
    return sum % kSymbols;
}

constexpr uint64_t kInverseOfLastWeight = 13;  // 12 * 13 = 156 = 5 * 31 + 1
static_assert(kPuzzleCodeLength * kInverseOfLastWeight % kSymbols == 1);

}  // namespace

std::string CheckPuzzleParameters(const PuzzleParameters& p) {
    for (const Field& field : kFields) {
        const int32_t value = p.*field.Member;
        if (value < field.Lowest || value >= field.Lowest + field.Count)
            return "The crossword's sizes are outside what the custom crossword allows.";
    }
    if (p.MinWordLength > p.MaxWordLength) return "The shortest word is longer than the longest.";
    if (p.Seed >= kPuzzleSeedLimit) return "The crossword's number is too large for a puzzle code.";
    return {};
}

std::string EncodePuzzleCode(const PuzzleParameters& p) {
    uint64_t value = p.Seed;
    // A seed below kPuzzleSeedLimit keeps the value under 31^11, the largest number the 11 value
    // symbols can hold; the fields must pass CheckPuzzleParameters so each digit lies in
    // 0..Count-1.
    for (auto field = kFields.rbegin(); field != kFields.rend(); ++field)
        value = value * static_cast<uint64_t>(field->Count) +
                static_cast<uint64_t>(p.*field->Member - field->Lowest);
    std::array<int, kPuzzleCodeLength> values{};
    for (std::size_t i = kValueLength; i-- > 0;) {
        values[i] = static_cast<int>(value % kSymbols);
        value /= kSymbols;
    }
    const uint64_t sum = WeightedSum(values, kValueLength);
    // The check symbol c makes the full weighted sum 0 modulo 31: 12c must equal -sum, so c = (31
    // - sum) * 13 mod 31. For example, sum 5 gives 26 * 13 = 338, and 338 mod 31 = 28; then 12 *
    // 28 = 336 ≡ 26, and 5 + 26 = 31 ≡ 0.
    values[kValueLength] = static_cast<int>((kSymbols - sum) % kSymbols * kInverseOfLastWeight % kSymbols);
    std::string code;
    for (int v : values) code += kPuzzleCodeAlphabet[static_cast<std::size_t>(v)];
    return code;
}

std::string DecodePuzzleCode(std::string_view typed, PuzzleParameters& out) {
    std::array<int, kPuzzleCodeLength> values{};
    std::size_t count = 0;
    for (char c : typed) {
        if (c == ' ' || c == '-') continue;
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const int value = SymbolValue(upper);
        // A character outside the alphabet is refused at once; the five left out of it for looking
        // like others get their own message.
        if (value < 0) {
            if (upper == '0' || upper == '1' || upper == 'I' || upper == 'L' || upper == 'O')
                return "Puzzle codes use no 0, 1, I, L or O: check the code and type it again.";
            return "A puzzle code has only letters and digits.";
        }
        // A thirteenth valid character is refused here, before it would be stored beyond values.
        if (count == kPuzzleCodeLength) return "A puzzle code has 12 characters.";
        values[count++] = value;
    }
    if (count != kPuzzleCodeLength) return "A puzzle code has 12 characters.";
    if (WeightedSum(values, kPuzzleCodeLength) != 0)
        return "This puzzle code has a typing error: check it and type it again.";
    uint64_t value = 0;
    for (std::size_t i = 0; i < kValueLength; ++i)
        value = value * kSymbols + static_cast<uint64_t>(values[i]);
    PuzzleParameters p;
    // Digits come off in field order, the reverse of encoding, so each modulo gives back the field
    // the encoder folded in last.
    for (const Field& field : kFields) {
        const auto count32 = static_cast<uint64_t>(field.Count);
        p.*field.Member = field.Lowest + static_cast<int32_t>(value % count32);
        value /= count32;
    }
    p.Seed = value;
    // Every field is in range by construction, but eleven symbols can still give a shortest length
    // above the longest or a seed at or above the limit. Such codes are refused and out is left as
    // it was.
    if (!CheckPuzzleParameters(p).empty()) return "This puzzle code is not one Korvane makes.";
    out = p;
    return {};
}

LevelRecord PuzzleLevel(const PuzzleParameters& p) {
    LevelRecord level;
    level.GridColumns = p.Columns;
    level.GridRows = p.Rows;
    level.MinWordLength = p.MinWordLength;
    level.MaxWordLength = p.MaxWordLength;
    level.MaxAcrossWords = -1;
    level.MaxDownWords = -1;
    level.FirstAcrossRow = p.FirstAcrossRow;
    level.FirstDownColumn = p.FirstDownColumn;
    level.HelpLetters = p.HelpLetters;
    level.BonusWords = p.BonusWords;
    return level;
}

void BuildPuzzleCrossword(PuzzleModel& model, const WordListState& list, const PuzzleParameters& p) {
    UseLevelParameters(model, PuzzleLevel(p));
    StartLevel(model);
    // The Random is made from the seed right before the crossword is built, so the build's draws
    // come from the code's seed.
    Random random(p.Seed);
    BuildLevelCrossword(model, list, random);
}

PuzzleModel PuzzleCrossword(const WordListState& list, const PuzzleParameters& parameters, int32_t gameType) {
    PuzzleModel model;
    model.GameType = gameType;
    BuildPuzzleCrossword(model, list, parameters);
    return model;
}

std::string PuzzleText(const PuzzleModel& model, std::string_view code) {
    std::string text(code);
    text += '\n';
    for (int r = 0; r < model.GridRows; ++r) {
        for (int c = 0; c < model.GridColumns; ++c) {
            // Letters holds 32 for a blocked cell and 97..122 for a shown letter; anything else,
            // such as an empty cell, prints as '.'.
            const int32_t cell = model.Board.Letters(c, r);
            if (cell == kCellBlocked)
                text += '#';
            else if (cell >= 'a' && cell <= 'z')
                text += static_cast<char>(cell - 'a' + 'A');
            else
                text += '.';
        }
        text += '\n';
    }
    for (int i = 1; i <= model.WordCount; ++i) {
        for (char c : model.Words[static_cast<std::size_t>(i)].Text)
            text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text += '\n';
    }
    text += "maximum score: " + std::to_string(MaxWordScore(model)) + '\n';
    return text;
}
