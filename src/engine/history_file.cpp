/*
 * Reads and appends the CSV game history: a header line, then lines of ten comma-separated fields.
 * HistoryParser takes bytes in pieces of any size, cuts them into lines, checks the first line
 * against the header and hands every other line to ParseHistoryLine, counting each rejected line
 * under its kind and passing valid ones to the visitor. ReadHistory feeds it from the file in 1
 * MiB pieces and ParseHistory from memory. AppendHistoryLine writes the header into an empty file,
 * ends a torn last line, appends a line made by FormatHistoryLine, the inverse of
 * ParseHistoryLine, and syncs.
 */
#include "engine/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <system_error>
#include <vector>

#include "base/paths.h"
#include "base/utc_time.h"

namespace {

// The finish time, the game name, seven numbers and the code.
constexpr std::size_t kFields = 10;
// No valid line comes near this; a longer one is garbled and is not kept whole in memory.
constexpr std::size_t kMaxLineLength = 512;
constexpr std::size_t kMaxCodeLength = 32;
constexpr std::size_t kReadPiece = 1 << 20;

// Both ends are inclusive.
struct Range {
    int64_t Low;
    int64_t High;
};
// What a finished level can hold; beyond it a number is absurd.
constexpr Range kLevelRange{1, 100'000};
// Every range fits in int32_t, so a checked value converts without loss.
constexpr Range kScoreRange{0, 2'000'000'000};
constexpr Range kLevelScoreRange{-10'000'000, 10'000'000};
constexpr Range kMovesRange{0, 10'000'000};
constexpr Range kSecondsRange{0, 100'000'000};
constexpr Range kCountRange{0, 100'000};  // hints, bonus words

// Only ASCII digits, letters and '-'; an empty code has no character to fail.
bool CodeCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
}

// Splits a line into exactly kFields fields; false for any other count.
bool SplitFields(std::string_view text, std::array<std::string_view, kFields>& fields) {
    // The end of text acts as a last separator, so "a,," yields three fields, two empty; an
    // eleventh field fails as soon as it ends.
    std::size_t field = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ',') continue;
        if (field == kFields) return false;
        fields[field++] = text.substr(start, i - start);
        start = i + 1;
    }
    return field == kFields;
}

enum class NumberCheck { Good, Garbled, OutOfRange };

// Parsed as int64_t so that a number too big for int32_t still reaches the range check; one beyond
// int64_t counts as out of range, not garbled, and value is written only when Good.
NumberCheck ParseNumber(std::string_view text, Range range, int32_t& value) {
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec == std::errc::result_out_of_range) return NumberCheck::OutOfRange;
    if (ec != std::errc() || ptr != end || text.empty()) return NumberCheck::Garbled;
    if (number < range.Low || number > range.High) return NumberCheck::OutOfRange;
    value = static_cast<int32_t>(number);
    return NumberCheck::Good;
}

// Cuts a byte stream into lines and reads each, keeping at most one overlong line's head in memory.
class HistoryParser {
  public:
    HistoryParser(int64_t now, const HistoryVisitor& visit) : now_(now), visit_(visit) {}

    // A line lying whole in this piece with nothing pending is read in place; otherwise its bytes
    // join pending_ until a newline completes it.
    void Feed(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t end = bytes.find('\n');
            const std::string_view piece = bytes.substr(0, end);
            if (pending_.empty() && !overlong_ && end != std::string_view::npos) {
                Line(piece);  // the whole line lies in this piece: no copy
            } else {
                Keep(piece);
                if (end != std::string_view::npos) {
                    Line(pending_);
                    pending_.clear();
                }
            }
            if (end == std::string_view::npos) return;
            // The flag is cleared only at a newline, so an overlong line's later pieces are
            // dropped up to its end.
            overlong_ = false;
            bytes.remove_prefix(end + 1);
        }
    }

    // Bytes after the last newline form a torn line; an empty stream records no skip at all, not
    // even a header one.
    HistoryReading Finish() {
        if (!pending_.empty() || overlong_) Skip(HistorySkip::Torn);
        return reading_;
    }

  private:
    // Once a line would pass kMaxLineLength, its head is dropped and the flag makes further pieces
    // of it be ignored.
    void Keep(std::string_view piece) {
        if (overlong_) return;
        if (pending_.size() + piece.size() > kMaxLineLength) {
            overlong_ = true;
            pending_.clear();
            return;
        }
        pending_ += piece;
    }

    // The length counts a trailing '\r', so a 513-byte line is overlong even if it ends in one.
    void Line(std::string_view text) {
        // Judged on the bytes as they stand, so that a line is overlong whatever pieces it came in.
        const bool overlong = overlong_ || text.size() > kMaxLineLength;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        // The header line never reaches the visitor; a wrong one is counted and the lines after it
        // are still read.
        if (first_) {
            first_ = false;
            if (overlong || text != kHistoryHeader) Skip(HistorySkip::Header);
            return;
        }
        if (overlong) {
            Skip(HistorySkip::Garbled);
            return;
        }
        const ParsedHistoryLine parsed = ParseHistoryLine(text, now_);
        if (!parsed.Valid) {
            Skip(parsed.Skip);
            return;
        }
        reading_.ValidLines += 1;
        // The visitor also receives the raw text, with any '\r' removed.
        if (visit_) visit_(parsed.Line, text);
    }

    void Skip(HistorySkip kind) { reading_.Skipped[static_cast<std::size_t>(kind)] += 1; }

    int64_t now_;
    // Held by reference: the visitor must outlive the parser, as the parameters of both callers
    // do.
    const HistoryVisitor& visit_;
    HistoryReading reading_;
    std::string pending_;
    bool overlong_ = false;
    bool first_ = true;
};

// A file descriptor closed when it goes out of scope.
class FileHandle {
  public:
    // A negative descriptor from a failed open is kept but never closed.
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

// A single write: a short write counts as failure and is not retried.
bool WriteAll(int fd, std::string_view bytes) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    return written == static_cast<ssize_t>(bytes.size());
}

}  // namespace

int64_t HistoryReading::SkippedTotal() const {
    return std::accumulate(Skipped.begin(), Skipped.end(), int64_t{0});
}

std::string FormatHistoryLine(const HistoryLine& line) {
    std::string text = base::FormatUtc(line.Finished);
    text += ',';
    text += kHistoryGameNames[static_cast<std::size_t>(line.Game)];
    for (const int32_t number :
         {line.Level, line.Score, line.LevelScore, line.Moves, line.Seconds, line.Hints, line.BonusWords}) {
        text += ',';
        text += std::to_string(number);
    }
    text += ',';
    text += line.Code;
    return text;
}

// A structural failure returns with Valid false and Skip left at its default. A garbled number
// stops at once, but an out-of-range one is only noted so the code is still checked; out of range
// outranks a future date.
ParsedHistoryLine ParseHistoryLine(std::string_view text, int64_t now) {
    ParsedHistoryLine parsed;
    std::array<std::string_view, kFields> fields;
    if (!SplitFields(text, fields)) return parsed;
    HistoryLine& line = parsed.Line;
    const std::optional<int64_t> finished = base::ParseUtc(fields[0]);
    if (!finished) return parsed;
    line.Finished = *finished;
    std::size_t game = 0;
    while (game < kHistoryGames && kHistoryGameNames[game] != fields[1]) ++game;
    if (game == kHistoryGames) return parsed;
    line.Game = static_cast<HistoryGame>(game);
    const std::array<std::pair<int32_t*, Range>, 7> numbers{{{&line.Level, kLevelRange},
                                                             {&line.Score, kScoreRange},
                                                             {&line.LevelScore, kLevelScoreRange},
                                                             {&line.Moves, kMovesRange},
                                                             {&line.Seconds, kSecondsRange},
                                                             {&line.Hints, kCountRange},
                                                             {&line.BonusWords, kCountRange}}};
    bool outOfRange = false;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const NumberCheck check = ParseNumber(fields[i + 2], numbers[i].second, *numbers[i].first);
        if (check == NumberCheck::Garbled) return parsed;
        outOfRange = outOfRange || check == NumberCheck::OutOfRange;
    }
    const std::string_view code = fields[9];
    for (const char c : code)
        if (!CodeCharacter(c)) return parsed;
    if (code.size() > kMaxCodeLength) return parsed;
    line.Code = code;
    if (outOfRange) {
        parsed.Skip = HistorySkip::OutOfRange;
    } else if (line.Finished > now) {
        parsed.Skip = HistorySkip::FutureDate;
    } else {
        parsed.Valid = true;
    }
    return parsed;
}

HistoryReading ParseHistory(std::string_view bytes, int64_t now, const HistoryVisitor& visit,
                            std::size_t pieceSize) {
    HistoryParser parser(now, visit);
    // A size of 0 would never advance at; any size gives the same reading since the parser carries
    // partial lines between pieces.
    pieceSize = std::max<std::size_t>(pieceSize, 1);
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) parser.Feed(bytes.substr(at, pieceSize));
    return parser.Finish();
}

HistoryReading ReadHistory(const std::filesystem::path& path, int64_t now, const HistoryVisitor& visit) {
    HistoryReading reading;
    // Non-blocking, so that a FIFO put in the history's place cannot hold the game.
    const FileHandle file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    // Only a missing file is told apart; any other open error is Unreadable.
    if (file.Get() < 0) {
        reading.State = errno == ENOENT ? HistoryFileState::Missing : HistoryFileState::Unreadable;
        return reading;
    }
    // Directories, FIFOs and devices are refused before any read.
    if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        reading.State = HistoryFileState::NotRegular;
        return reading;
    }
    HistoryParser parser(now, visit);
    std::vector<char> piece(kReadPiece);
    for (;;) {
        const ssize_t got = read(file.Get(), piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        // The lines read so far stay counted, and a pending partial line is counted as torn.
        if (got < 0) {
            reading = parser.Finish();
            reading.State = HistoryFileState::Unreadable;
            return reading;
        }
        if (got == 0) break;
        parser.Feed(std::string_view(piece.data(), static_cast<std::size_t>(got)));
    }
    return parser.Finish();
}

std::filesystem::path HistoryPath() { return base::UserDataDir() / "history.csv"; }

// A failure to create the directory is ignored here; the open below then fails and false is
// returned.
bool AppendHistoryLine(const std::filesystem::path& path, const HistoryLine& line) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // O_APPEND puts every write at the end; 0644 applies only when the file is created.
    const FileHandle file(open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644));
    struct stat info {};
    if (file.Get() < 0 || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::string bytes;
    // An empty file gets the header first, so the reader's first-line check passes.
    if (info.st_size == 0) {
        bytes = std::string(kHistoryHeader) + '\n';
    } else {
        // A torn line from an earlier crash is ended first, so that it stays one bad line of its own (the
        // file is opened for reading too, for this one byte).
        char last = '\n';
        // pread leaves the write position alone; if it fails, last stays '\n' and no newline is
        // added.
        if (pread(file.Get(), &last, 1, info.st_size - 1) == 1 && last != '\n') bytes = "\n";
    }
    bytes += FormatHistoryLine(line);
    bytes += '\n';
    if (!WriteAll(file.Get(), bytes)) {
        // A full disk may take part of the line: only those bytes of ours are taken back.
        [[maybe_unused]] const int undone = ftruncate(file.Get(), info.st_size);
        return false;
    }
    // Success means the data reached the disk, not only that write returned.
    return fdatasync(file.Get()) == 0;
}
