#include "engine/saved_games.h"

#include <algorithm>
#include <array>

#include "base/atomic_file.h"
#include "base/little_endian.h"
#include "base/paths.h"
#include "base/read_file.h"
#include "engine/game_math.h"
#include "engine/game_type.h"
#include "engine/levels.h"

namespace {

const unsigned char* At(std::string_view bytes, std::size_t offset) {
    return reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
}

}  // namespace

void RecordWriter::Int16(int16_t value) {
    unsigned char le[2];
    base::WriteLe16(le, static_cast<uint16_t>(value));
    Bytes.append(reinterpret_cast<const char*>(le), sizeof le);
}

void RecordWriter::Int32(int32_t value) {
    unsigned char le[4];
    base::WriteLe32(le, static_cast<uint32_t>(value));
    Bytes.append(reinterpret_cast<const char*>(le), sizeof le);
}

int16_t RecordReader::Int16() {
    if (Failed || Bytes.size() - Offset < 2) {
        Failed = true;
        return 0;
    }
    const auto value = static_cast<int16_t>(base::ReadLe16(At(Bytes, Offset)));
    Offset += 2;
    return value;
}

int32_t RecordReader::Int32() {
    if (Failed || Bytes.size() - Offset < 4) {
        Failed = true;
        return 0;
    }
    const auto value = static_cast<int32_t>(base::ReadLe32(At(Bytes, Offset)));
    Offset += 4;
    return value;
}

std::string RecordReader::Text(std::size_t length) {
    if (Failed || Bytes.size() - Offset < length) {
        Failed = true;
        return {};
    }
    std::string text(Bytes.substr(Offset, length));
    Offset += length;
    return text;
}

namespace {

constexpr std::array<const char*, 4> kSlotNames{"classic.dat", "timed.dat", "single.dat", "daily.dat"};
// No crossword of up to 15 x 15 cells holds a longer word.
constexpr std::size_t kMaxWordText = kMaxGridSize;
// Header, word entries without their texts and the four grids.
constexpr std::size_t kFixedRecordBytes = 84 + (kMaxWords + 1) * 38 + 4 * kGridStride * kGridStride * 4;

// The model's header fields in file order; one list serves reading and writing.
template <typename Model, typename Visit>
void VisitHeader(Model& m, Visit&& visit) {
    visit(m.Level);
    visit(m.TimeMinutes);
    visit(m.TimeSeconds);
    visit(m.LevelScore);
    visit(m.Score);
    visit(m.GridColumns);
    visit(m.GridRows);
    visit(m.MinWordLength);
    visit(m.MaxWordLength);
    visit(m.MaxAcrossWords);
    visit(m.MaxDownWords);
    visit(m.FirstAcrossRow);
    visit(m.FirstDownColumn);
    visit(m.HelpLetters);
    visit(m.BonusWords);
    visit(m.BonusState[0]);
    visit(m.BonusState[1]);
    visit(m.WordCount);
    visit(m.WordsLeft);
    visit(m.LetterCells);
}

// A word entry as the record holds it: where the game drew the word on its 800 x 600 screen.
struct StoredWord {
    int16_t InList = 0;
    int16_t Shown = 0;
    int16_t Carried = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t GrabX = 0;
    int32_t GrabY = 0;
    int16_t Spare = 0;
    int16_t Hovered = 0;
    int16_t Vertical = 0;
};

template <typename Word, typename Visit16, typename Visit32>
void VisitWordNumbers(Word& w, Visit16&& v16, Visit32&& v32) {
    v16(w.InList);
    v16(w.Shown);
    v16(w.Carried);
    v32(w.X);
    v32(w.Y);
    v32(w.Width);
    v32(w.Height);
    v32(w.GrabX);
    v32(w.GrabY);
    v16(w.Spare);
    v16(w.Hovered);
    v16(w.Vertical);
}

// The record keeps a board word's corner in pixels of the board as the game draws it: 23-pixel cells,
// the grid centred in its area with the half cell of an odd margin dropped.
constexpr int kStoredCellPixels = 23;
int StoredOriginX(const PuzzleModel& m) {
    return ((kMaxGridSize - m.GridColumns) * kStoredCellPixels) / 2 + 89;
}
int StoredOriginY(const PuzzleModel& m) { return ((kMaxGridSize - m.GridRows) * kStoredCellPixels) / 2 + 87; }

// A board word drawn in its cells; a list word is drawn by the list, which places it again when the game
// is continued, so its picture's place is not kept.
StoredWord Stored(const PuzzleModel& m, const WordEntry& w) {
    StoredWord stored{w.InList, kFalse, w.Carried};
    stored.Vertical = w.Vertical;
    if (IsSet(w.InList) || !HasCell(w)) return stored;
    const int length = static_cast<int>(std::min(w.Text.size(), kMaxWordText));
    stored.Shown = kTrue;
    stored.X = StoredOriginX(m) + kStoredCellPixels * w.Column;
    stored.Y = StoredOriginY(m) + kStoredCellPixels * w.Row;
    stored.Width = kStoredCellPixels * (IsSet(w.Vertical) ? 1 : length);
    stored.Height = kStoredCellPixels * (IsSet(w.Vertical) ? length : 1);
    return stored;
}

// The cell of a board word's corner, to the nearest; the rest of what the screen showed is dropped.
WordEntry Restored(const PuzzleModel& m, std::string text, const StoredWord& stored) {
    WordEntry w;
    w.Text = std::move(text);
    w.InList = stored.InList;
    w.Carried = stored.Carried;
    w.Vertical = stored.Vertical;
    // A word never drawn on the board (an empty entry) has no cell.
    if (IsSet(w.InList) || !IsSet(stored.Shown)) return w;
    w.Column = RoundHalfEven((stored.X - StoredOriginX(m)) / static_cast<double>(kStoredCellPixels));
    w.Row = RoundHalfEven((stored.Y - StoredOriginY(m)) / static_cast<double>(kStoredCellPixels));
    return w;
}

const std::array<CellGrid*, 4> Grids(PuzzleModel& m) {
    return {&m.Solution, &m.Board.Letters, &m.Board.Holds, &m.Board.BonusMarks};
}

bool IsCellLetter(int32_t code) { return code >= 'a' && code <= 'z'; }

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool IsFlag(int32_t v) { return v == kTrue || v == kFalse; }

// Far beyond any real game, yet far from overflowing when points, time or bonuses are added.
constexpr int32_t kMaxScore = 100'000'000;
constexpr int32_t kMaxLevelScore = 1'000'000;
constexpr int32_t kMaxBonusPool = 10'000'000;
constexpr int32_t kMaxMinutes = 999;
// Words lie on the 800 x 600 screen; a dragged word may hang over its edges.
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;
// A cell is held by at most its across word, its down word and a help letter.
constexpr int32_t kMaxHolds = 3;
constexpr int32_t kMaxBonusMarks = 2;

// Play moves these counters on without a bound of its own (a run-out clock goes below zero minutes); the
// record keeps them within what the reader accepts, so a continued game always saves and continues again.
void ClampCounters(PuzzleModel& m) {
    m.TimeMinutes = std::clamp(m.TimeMinutes, 0, kMaxMinutes);
    m.Score = std::clamp(m.Score, -kMaxScore, kMaxScore);
    m.LevelScore = std::clamp(m.LevelScore, -kMaxLevelScore, kMaxLevelScore);
    m.BonusState[1] = std::clamp(m.BonusState[1], -kMaxBonusPool, kMaxBonusPool);
}

bool PlayableHeader(const PuzzleModel& m) {
    return InRange(m.Level, 1, kLevelCount) && InRange(m.TimeMinutes, 0, kMaxMinutes) &&
           InRange(m.TimeSeconds, 0, 59) && InRange(m.Score, -kMaxScore, kMaxScore) &&
           InRange(m.LevelScore, -kMaxLevelScore, kMaxLevelScore) &&
           InRange(m.GridColumns, 3, kMaxGridSize) && InRange(m.GridRows, 3, kMaxGridSize) &&
           InRange(m.MinWordLength, 2, kMaxGridSize) &&
           InRange(m.MaxWordLength, m.MinWordLength, kMaxGridSize) &&
           InRange(m.MaxAcrossWords, -1, kMaxWords) && InRange(m.MaxDownWords, -1, kMaxWords) &&
           InRange(m.FirstAcrossRow, 0, kMaxGridSize) && InRange(m.FirstDownColumn, 0, kMaxGridSize) &&
           InRange(m.WordCount, 0, kMaxWords) && InRange(m.WordsLeft, 0, m.WordCount) &&
           InRange(m.HelpLetters, 0, kMaxGridSize * kMaxGridSize) && InRange(m.BonusWords, 0, m.WordCount) &&
           InRange(m.BonusState[0], 0, m.WordCount) &&
           InRange(m.BonusState[1], -kMaxBonusPool, kMaxBonusPool) &&
           InRange(m.LetterCells, 0, kMaxGridSize * kMaxGridSize);
}

bool PlayableWord(std::string_view text, const StoredWord& w) {
    if (text.size() > kMaxWordText) return false;
    for (char c : text) {
        if (!IsCellLetter(c)) return false;
    }
    return IsFlag(w.InList) && IsFlag(w.Shown) && IsFlag(w.Carried) && IsFlag(w.Hovered) &&
           IsFlag(w.Vertical) && InRange(w.Width, 0, kScreenWidth) && InRange(w.Height, 0, kScreenHeight) &&
           InRange(w.X, -kScreenWidth, 2 * kScreenWidth) && InRange(w.Y, -kScreenHeight, 2 * kScreenHeight) &&
           InRange(w.GrabX, -kScreenWidth, kScreenWidth) && InRange(w.GrabY, -kScreenHeight, kScreenHeight);
}

// Every value must be one the game can produce, or continuing the game could overflow or crash.
bool Playable(const PuzzleModel& m) {
    if (!PlayableHeader(m)) return false;
    for (int row = 0; row < m.GridRows; ++row) {
        for (int column = 0; column < m.GridColumns; ++column) {
            for (int32_t code : {m.Solution(column, row), m.Board.Letters(column, row)}) {
                if (code != 0 && code != kCellBlocked && !IsCellLetter(code)) return false;
            }
            if (!InRange(m.Board.Holds(column, row), 0, kMaxHolds) ||
                !InRange(m.Board.BonusMarks(column, row), 0, kMaxBonusMarks))
                return false;
        }
    }
    return true;
}

}  // namespace

std::filesystem::path SavedGamePath(int32_t gameType) {
    const auto slot = static_cast<std::size_t>(gameType >= 0 && gameType <= kDailyGame ? gameType : 0);
    return base::UserDataDir() / "saved" / kSlotNames[slot];
}

std::string EncodeSavedGame(const PuzzleModel& model, Flag valid) {
    RecordWriter out;
    out.Bytes.reserve(kSavedGameRecordLength);
    out.Int32(valid);
    PuzzleModel header = model;  // copied so the counters can be clamped without touching the game
    ClampCounters(header);
    VisitHeader(header, [&](int32_t v) { out.Int32(v); });
    // Entries past WordCount keep words of earlier levels; when they would overflow the record they are
    // stored without their texts, which nothing reads.
    std::size_t textBytes = 0;
    for (const WordEntry& w : model.Words) textBytes += std::min(w.Text.size(), kMaxWordText);
    const bool dropStaleTexts = kFixedRecordBytes + textBytes > kSavedGameRecordLength;
    for (std::size_t i = 0; i < model.Words.size(); ++i) {
        const WordEntry& w = model.Words[i];
        const bool stale = static_cast<int32_t>(i) > model.WordCount;
        const std::size_t n = (dropStaleTexts && stale) ? 0 : std::min(w.Text.size(), kMaxWordText);
        out.Int16(static_cast<int16_t>(n));
        out.Text(std::string_view(w.Text).substr(0, n));
        const StoredWord stored = Stored(model, w);
        VisitWordNumbers(
            stored, [&](int16_t v) { out.Int16(v); }, [&](int32_t v) { out.Int32(v); });
    }
    for (const CellGrid* grid : Grids(header)) {
        for (int32_t cell : grid->Cells) out.Int32(cell);
    }
    if (out.Bytes.size() > kSavedGameRecordLength) return {};
    out.Bytes.resize(kSavedGameRecordLength, '\0');
    return out.Bytes;
}

bool DecodeSavedGame(std::string_view bytes, PuzzleModel& model, Flag& valid) {
    if (bytes.size() > kSavedGameRecordLength) bytes = bytes.substr(0, kSavedGameRecordLength);
    RecordReader in{bytes};
    const int32_t flag = in.Int32();
    PuzzleModel read = model;
    VisitHeader(read, [&](int32_t& v) { v = in.Int32(); });
    // The header first: a board word's cell depends on the grid's size.
    std::array<std::string, kMaxWords + 1> texts;
    std::array<StoredWord, kMaxWords + 1> stored;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const auto n = static_cast<uint16_t>(in.Int16());
        if (n > kMaxWordText) return false;
        texts[i] = in.Text(n);
        VisitWordNumbers(
            stored[i], [&](int16_t& v) { v = in.Int16(); }, [&](int32_t& v) { v = in.Int32(); });
        if (in.Ok() && !PlayableWord(texts[i], stored[i])) return false;
    }
    for (CellGrid* grid : Grids(read)) {
        for (int32_t& cell : grid->Cells) cell = in.Int32();
    }
    if (!in.Ok() || (flag != kTrue && flag != kFalse) || !Playable(read)) return false;
    for (std::size_t i = 0; i < stored.size(); ++i)
        read.Words[i] = Restored(read, std::move(texts[i]), stored[i]);
    model = std::move(read);
    valid = static_cast<Flag>(flag);
    return true;
}

bool SaveGame(const PuzzleModel& model, Flag valid) {
    SavedGameValid = valid;
    const std::string record = EncodeSavedGame(model, valid);
    return !record.empty() && base::WriteFileAtomically(SavedGamePath(model.GameType), record);
}

void LoadGame(PuzzleModel& model) {
    const std::optional<std::string> bytes =
        base::ReadWholeFile(SavedGamePath(model.GameType), kSavedGameRecordLength);
    Flag valid = kFalse;
    if (bytes && DecodeSavedGame(*bytes, model, valid)) {
        SavedGameValid = valid;
    } else {
        SavedGameValid = kFalse;
    }
}
