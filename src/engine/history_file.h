#pragma once
// The player's history: history.csv in the data folder, one line appended per finished level, never
// rewritten by the game (the file is the player's). Reading skips what is bad and counts it by kind.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

enum class HistoryGame { Classic, Timed, Single, Daily };
constexpr int kHistoryGames = 4;
// The `game` column's words, in HistoryGame's order.
constexpr std::array<std::string_view, kHistoryGames> kHistoryGameNames{"classic", "timed", "single",
                                                                        "daily"};

struct HistoryLine {
    int64_t Finished = 0;  // seconds since 1970-01-01T00:00:00Z
    HistoryGame Game = HistoryGame::Classic;
    int32_t Level = 1;
    int32_t Score = 0;       // the game's total after this level
    int32_t LevelScore = 0;  // what this level added (a timed level's time bonus included)
    int32_t Moves = 0;
    int32_t Seconds = 0;
    int32_t Hints = 0;
    int32_t BonusWords = 0;
    std::string Code;  // the puzzle code, where one exists
};

constexpr std::string_view kHistoryHeader =
    "finished,game,level,score,level_score,moves,seconds,hints,bonus_words,code";

// Why a line was skipped on reading.
enum class HistorySkip {
    Header,      // the first line is not the header
    Torn,        // the last line has no line end (a write cut short long ago)
    Garbled,     // not ten fields of the right form
    FutureDate,  // finished after the reading's "now"
    OutOfRange,  // a negative or absurd number
};
constexpr int kHistorySkipKinds = 5;
using HistorySkipCounts = std::array<int64_t, kHistorySkipKinds>;

enum class HistoryFileState { Read, Missing, NotRegular, Unreadable };

struct HistoryReading {
    HistoryFileState State = HistoryFileState::Read;
    int64_t ValidLines = 0;
    HistorySkipCounts Skipped{};
    int64_t SkippedTotal() const;
};

// The line without its line end.
std::string FormatHistoryLine(const HistoryLine& line);
// One line without its line end; Skip tells why not when it is not valid at time now.
struct ParsedHistoryLine {
    bool Valid = false;
    HistorySkip Skip = HistorySkip::Garbled;
    HistoryLine Line;
};
ParsedHistoryLine ParseHistoryLine(std::string_view text, int64_t now);

// Hands each valid line (and its text, without the line end) to visit, in file order.
using HistoryVisitor = std::function<void(const HistoryLine& line, std::string_view text)>;
// The bytes of a whole history, taken in pieces of pieceSize bytes as the file is read (the result is the
// same for any size).
HistoryReading ParseHistory(std::string_view bytes, int64_t now, const HistoryVisitor& visit,
                            std::size_t pieceSize = std::string_view::npos);
// Reads the file once, front to back, in pieces: memory stays small whatever its size.
HistoryReading ReadHistory(const std::filesystem::path& path, int64_t now, const HistoryVisitor& visit);

std::filesystem::path HistoryPath();
// Appends the line with one write of O_APPEND (the header first when the file is new or empty), then syncs
// it. False, with the file as it was, when the line could not be written whole (a full disk, a folder that
// cannot be written, a history that is not a regular file).
bool AppendHistoryLine(const std::filesystem::path& path, const HistoryLine& line);
