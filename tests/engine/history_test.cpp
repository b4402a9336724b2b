// The player's history: the line format, the figures of a hand-checked history, each kind of bad line, and
// appends that are cut short by a full disk or a killed process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "base/utc_time.h"
#include "engine/history_figures.h"
#include "engine/history_file.h"
#include "halloffame/test_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// The fixed now of every test; a line finished after it counts as future.
const int64_t kNow = *base::ParseUtc("2026-12-14T12:00:00Z");

// Puts the header line the reader expects first.
std::string WithHeader(const std::string& lines) { return std::string(kHistoryHeader) + "\n" + lines; }

// Figures known by hand: two classic games (the second starts again at level 1), a timed game continued at
// level 3, a single game, and dailies on Dec 11 at 23:50 and Dec 12 at 00:10 (two UTC days in a row), none
// on Dec 13 and one on Dec 14.
const std::string kFixture = WithHeader(
    "2026-12-10T10:00:00Z,classic,1,120,120,14,95,3,1,\n"
    "2026-12-10T10:05:00Z,classic,2,250,130,12,80,3,1,\n"
    "2026-12-11T09:00:00Z,classic,1,90,90,20,100,3,0,\n"
    "2026-12-11T23:50:00Z,daily,1,200,200,10,300,0,0,D-1211\n"
    "2026-12-12T00:10:00Z,daily,1,150,150,9,280,0,0,D-1212\n"
    "2026-12-13T20:00:00Z,timed,3,900,400,16,120,2,2,\n"
    "2026-12-14T08:00:00Z,daily,1,180,180,11,250,0,0,D-1214\n"
    "2026-12-14T09:00:00Z,single,1,60,60,8,70,5,0,\n");

// Feeds each line ParseHistory accepts to a builder set to the same now, and hands back the read
// counts when asked.
HistoryFigures FiguresOf(const std::string& bytes, int64_t now, HistoryReading* reading = nullptr) {
    HistoryFiguresBuilder builder(now);
    const HistoryReading read =
        ParseHistory(bytes, now, [&](const HistoryLine& line, std::string_view) { builder.Add(line); });
    if (reading) *reading = read;
    return builder.Finish();
}

// Games is indexed by the HistoryGame value.
const GameTypeFigures& Of(const HistoryFigures& figures, HistoryGame game) {
    return figures.Games[static_cast<std::size_t>(game)];
}

TEST(UtcTime, FormatsAndParsesRoundTrip) {
    for (const char* text :
         {"1970-01-01T00:00:00Z", "2024-02-29T23:59:59Z", "2026-12-14T05:13:59Z", "9999-12-31T23:59:59Z"})
        EXPECT_EQ(base::FormatUtc(*base::ParseUtc(text)), text);
    // One day of 86400 seconds, plus one.
    EXPECT_EQ(*base::ParseUtc("1970-01-02T00:00:01Z"), 86401);
    // A leap day in a common year, month 13, hour 24, a space for T, no Z, a time before the
    // epoch, and a non-digit must each fail.
    for (const char* bad :
         {"2023-02-29T00:00:00Z", "2026-13-01T00:00:00Z", "2026-12-14T24:00:00Z", "2026-12-14 05:13:59Z",
          "2026-12-14T05:13:59", "1969-12-31T23:59:59Z", "2026-12-1xT05:13:59Z"})
        EXPECT_FALSE(base::ParseUtc(bad)) << bad;
}

TEST(HistoryLines, FormatThenParseGivesTheLineBack) {
    HistoryLine line;
    line.Finished = kNow - 60;
    line.Game = HistoryGame::Timed;
    line.Level = 7;
    line.Score = 4321;
    line.LevelScore = -15;
    line.Moves = 33;
    line.Seconds = 200;
    line.Hints = 4;
    line.BonusWords = 2;
    line.Code = "AB-12";
    // Fields in order: finish time, game, level, score, level score, moves, seconds, hints, bonus
    // words, code. A negative level score is written and read back.
    const std::string text = FormatHistoryLine(line);
    EXPECT_EQ(text, "2026-12-14T11:59:00Z,timed,7,4321,-15,33,200,4,2,AB-12");
    const ParsedHistoryLine parsed = ParseHistoryLine(text, kNow);
    ASSERT_TRUE(parsed.Valid);
    EXPECT_EQ(FormatHistoryLine(parsed.Line), text);
}

TEST(HistoryFigures, HandCheckedFixture) {
    HistoryReading reading;
    const HistoryFigures f = FiguresOf(kFixture, kNow, &reading);
    EXPECT_EQ(reading.ValidLines, 8);
    EXPECT_EQ(reading.SkippedTotal(), 0);
    EXPECT_EQ(f.Levels, 8);

    const GameTypeFigures& classic = Of(f, HistoryGame::Classic);
    // Classic lines at levels 1, 2, 1: a line at level 1 opens a new game, so 2 games of 3 levels.
    EXPECT_EQ(classic.Games, 2);
    EXPECT_EQ(classic.Levels, 3);
    EXPECT_EQ(classic.BestScore, 250);
    // The mean score uses each game's last score: (250 + 90) / 2 = 170. Level means use every
    // line: (120 + 130 + 90) / 3.
    EXPECT_DOUBLE_EQ(classic.MeanScore, 170.0);
    EXPECT_EQ(classic.BestLevelScore, 130);
    EXPECT_DOUBLE_EQ(classic.MeanLevelScore, 340.0 / 3);
    // Best moves is the fewest: 12 of 14, 12 and 20. Their mean is 46 / 3.
    EXPECT_EQ(classic.BestMoves, 12);
    EXPECT_DOUBLE_EQ(classic.MeanMoves, 46.0 / 3);

    const GameTypeFigures& daily = Of(f, HistoryGame::Daily);
    EXPECT_EQ(daily.Games, 3);
    EXPECT_EQ(daily.BestScore, 200);
    // Each daily is a game of its own: scores 200, 150 and 180 sum to 530, and moves 10, 9 and 11
    // give a best of 9 and a mean of 10.
    EXPECT_DOUBLE_EQ(daily.MeanScore, 530.0 / 3);
    EXPECT_EQ(daily.BestMoves, 9);
    EXPECT_DOUBLE_EQ(daily.MeanMoves, 10.0);

    const GameTypeFigures& timed = Of(f, HistoryGame::Timed);
    // The timed game starts at level 3 and is still one game; its 900 and 400 are both the best.
    EXPECT_EQ(timed.Games, 1);
    EXPECT_EQ(timed.BestScore, 900);
    EXPECT_EQ(timed.BestLevelScore, 400);
    EXPECT_EQ(Of(f, HistoryGame::Single).Games, 1);
    EXPECT_EQ(Of(f, HistoryGame::Single).BestScore, 60);

    // Level scores in file order, one per valid line.
    EXPECT_EQ(f.LastLevelScores, (std::vector<int32_t>{120, 130, 90, 200, 150, 400, 180, 60}));
    // Today last: Dec 14 (180 and 60), Dec 13 (400), Dec 12 (150), Dec 11 (90 and 200), Dec 10 (120 and 130).
    const std::array<std::optional<int32_t>, 5> lastDays{130, 200, 150, 400, 180};
    // DailyBest ends with today, each slot the best level score of one UTC day; the sixth day back
    // had no line.
    for (std::size_t i = 0; i < lastDays.size(); ++i)
        EXPECT_EQ(f.DailyBest[kPlotLength - 5 + i], lastDays[i]) << i;
    EXPECT_FALSE(f.DailyBest[kPlotLength - 6]);
    EXPECT_EQ(f.BestStreak, 2);  // Dec 11 and 12, across the midnight; Dec 13 is the gap
    // Today's daily counts, but the day before had none, so the current streak is 1.
    EXPECT_EQ(f.CurrentStreak, 1);
}

TEST(HistoryFigures, StreakLivesUntilADayIsMissed) {
    const std::string days = WithHeader(
        "2026-12-12T23:59:59Z,daily,1,10,10,1,1,0,0,\n"
        "2026-12-13T00:00:00Z,daily,1,10,10,1,1,0,0,\n"
        "2026-12-13T10:00:00Z,daily,1,10,10,1,1,0,0,\n");
    const struct {
        const char* now;
        int64_t current;
    } cases[] = {{"2026-12-13T12:00:00Z", 2}, {"2026-12-14T23:59:59Z", 2}, {"2026-12-15T00:00:00Z", 0}};
    for (const auto& c : cases) {
        const HistoryFigures f = FiguresOf(days, *base::ParseUtc(c.now));
        EXPECT_EQ(f.CurrentStreak, c.current) << c.now;
        EXPECT_EQ(f.BestStreak, 2) << c.now;
    }
}

TEST(HistoryFigures, PlotKeepsTheLastThirtyLevels) {
    std::string lines;
    // 45 classic lines on one day: level i with level score i.
    for (int i = 1; i <= 45; ++i)
        lines +=
            "2026-12-01T10:00:00Z,classic," + std::to_string(i) + ",0," + std::to_string(i) + ",1,1,0,0,\n";
    const HistoryFigures f = FiguresOf(WithHeader(lines), kNow);
    ASSERT_EQ(f.LastLevelScores.size(), 30u);
    // The plot keeps the last 30 levels: 16 to 45.
    EXPECT_EQ(f.LastLevelScores.front(), 16);
    EXPECT_EQ(f.LastLevelScores.back(), 45);
    // Only the first line is at level 1, so all 45 lines are one game.
    EXPECT_EQ(Of(f, HistoryGame::Classic).Games, 1);
    EXPECT_EQ(f.DailyBest[kPlotLength - 1 - 13], 45);  // Dec 1 is 13 days before Dec 14
}

TEST(HistoryReading, CountsEachKindOfBadLine) {
    const std::string good = "2026-12-10T10:00:00Z,classic,1,120,120,14,95,3,1,\n";
    // Each case is the good line plus one bad one, and the bad line's kind is counted once. A torn
    // line is a last line with no newline, and a number too large for its field is out of range,
    // not garbled.
    const struct {
        const char* name;
        std::string bytes;
        HistorySkip kind;
    } cases[] = {
        {"wrong header", "when,what\n" + good, HistorySkip::Header},
        {"torn last line", WithHeader(good + "2026-12-10T10:0"), HistorySkip::Torn},
        {"too few fields", WithHeader(good + "2026-12-10T10:00:00Z,classic,1,120\n"), HistorySkip::Garbled},
        {"too many fields", WithHeader(good + "2026-12-10T10:00:00Z,classic,1,1,1,1,1,1,1,,\n"),
         HistorySkip::Garbled},
        {"unknown game", WithHeader(good + "2026-12-10T10:00:00Z,arcade,1,1,1,1,1,1,1,\n"),
         HistorySkip::Garbled},
        {"bad date", WithHeader(good + "2026-02-30T10:00:00Z,classic,1,1,1,1,1,1,1,\n"),
         HistorySkip::Garbled},
        {"not a number", WithHeader(good + "2026-12-10T10:00:00Z,classic,1,12x,1,1,1,1,1,\n"),
         HistorySkip::Garbled},
        {"bad code", WithHeader(good + "2026-12-10T10:00:00Z,daily,1,1,1,1,1,1,1,a b\n"),
         HistorySkip::Garbled},
        {"binary", WithHeader(good + std::string("\0\xff\x01", 3) + "\n"), HistorySkip::Garbled},
        {"overlong", WithHeader(good + std::string(100'000, '7') + "\n"), HistorySkip::Garbled},
        {"future", WithHeader(good + "2026-12-14T12:00:01Z,classic,1,1,1,1,1,1,1,\n"),
         HistorySkip::FutureDate},
        {"negative", WithHeader(good + "2026-12-10T10:00:00Z,classic,1,-5,1,1,1,1,1,\n"),
         HistorySkip::OutOfRange},
        {"absurd", WithHeader(good + "2026-12-10T10:00:00Z,classic,99999999999999999999,1,1,1,1,1,1,\n"),
         HistorySkip::OutOfRange},
        {"level 0", WithHeader(good + "2026-12-10T10:00:00Z,classic,0,1,1,1,1,1,1,\n"),
         HistorySkip::OutOfRange},
    };
    for (const auto& c : cases) {
        HistoryReading reading;
        const HistoryFigures f = FiguresOf(c.bytes, kNow, &reading);
        HistorySkipCounts expected{};
        // Every kind is zero but the one the case names.
        expected[static_cast<std::size_t>(c.kind)] = 1;
        EXPECT_EQ(reading.Skipped, expected) << c.name;
        EXPECT_EQ(f.Levels, 1) << c.name;  // the good line is read whatever the bad one was
    }
}

// An overlong line is one bad line however the reading cuts the bytes: even one that would be valid but
// for its length (numbers padded with zeros), and a torn one at the end.
TEST(HistoryReading, PiecesDoNotChangeWhatIsRead) {
    const std::string good = "2026-12-10T10:00:00Z,classic,1,120,120,14,95,3,1,\n";
    // 600 zeros before the level's 1: a valid line but for its length.
    const std::string padded =
        "2026-12-10T10:00:00Z,classic," + std::string(600, '0') + "1,120,120,14,95,3,1,\n";
    // The 2000 x's with no newline are the torn end.
    const std::string bytes = WithHeader(good + padded + good + std::string(2000, 'x'));
    // Piece sizes of 1, 7 and 513 bytes, and all bytes at once, cut the lines in different places;
    // each must read the same.
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{7}, std::size_t{513}, std::string_view::npos}) {
        int64_t visited = 0;
        const HistoryReading reading = ParseHistory(
            bytes, kNow, [&](const HistoryLine&, std::string_view) { ++visited; }, piece);
        HistorySkipCounts expected{};
        expected[static_cast<std::size_t>(HistorySkip::Garbled)] = 1;
        expected[static_cast<std::size_t>(HistorySkip::Torn)] = 1;
        EXPECT_EQ(reading.Skipped, expected) << piece;
        EXPECT_EQ(reading.ValidLines, 2) << piece;
        EXPECT_EQ(visited, 2) << piece;
    }
}

TEST(HistoryReading, MissingEmptyAndNotRegular) {
    testing_support::TempDir dir;
    // A missing path, a directory and a FIFO each get a state of their own.
    EXPECT_EQ(ReadHistory(dir.Path() / "none.csv", kNow, {}).State, HistoryFileState::Missing);
    EXPECT_EQ(ReadHistory(dir.Path(), kNow, {}).State, HistoryFileState::NotRegular);
    ASSERT_EQ(mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(ReadHistory(dir.Path() / "fifo", kNow, {}).State, HistoryFileState::NotRegular);
    WriteBytes(dir.Path() / "empty.csv", "");
    const HistoryReading empty = ReadHistory(dir.Path() / "empty.csv", kNow, {});
    // An empty file is read, with no header to skip and no lines.
    EXPECT_EQ(empty.State, HistoryFileState::Read);
    EXPECT_EQ(empty.ValidLines + empty.SkippedTotal(), 0);
    // Root reads a file whatever its permissions, so the unreadable case runs only for other
    // users.
    if (geteuid() != 0) {
        WriteBytes(dir.Path() / "locked.csv", kFixture);
        fs::permissions(dir.Path() / "locked.csv", fs::perms::none);
        EXPECT_EQ(ReadHistory(dir.Path() / "locked.csv", kNow, {}).State, HistoryFileState::Unreadable);
    }
}

TEST(HistoryReading, LinesAcrossReadPiecesAndCrLf) {
    testing_support::TempDir dir;
    std::string lines;
    // About 2.5 MB: lines cross the reader's 1 MiB pieces.
    for (int i = 0; i < 50'000; ++i) lines += "2026-12-10T10:00:00Z,classic,1,100,100,10,60,0,0,\r\n";
    WriteBytes(dir.Path() / "history.csv", WithHeader(lines));
    int64_t visited = 0;
    const HistoryReading reading =
        ReadHistory(dir.Path() / "history.csv", kNow, [&](const HistoryLine& line, std::string_view text) {
            // Counts lines that have the score and no '\r' left on the text, so the visitor sees
            // each line with its CRLF ending stripped.
            visited += line.Score == 100 && !text.ends_with('\r');
        });
    EXPECT_EQ(reading.ValidLines, 50'000);
    EXPECT_EQ(visited, 50'000);
    EXPECT_EQ(reading.SkippedTotal(), 0);
}

HistoryLine SampleLine(int level) {
    HistoryLine line;
    // Finished 100 seconds before kNow, so the line is not in the future.
    line.Finished = kNow - 100;
    line.Level = level;
    line.Score = 10 * level;
    line.LevelScore = 10;
    return line;
}

TEST(HistoryAppend, NewFileGetsTheHeaderAndATornEndStaysOneBadLine) {
    testing_support::TempDir dir;
    const fs::path path = dir.Path() / "sub" / "history.csv";
    // The first append makes the missing folder and writes the header.
    ASSERT_TRUE(AppendHistoryLine(path, SampleLine(1)));
    ASSERT_TRUE(AppendHistoryLine(path, SampleLine(2)));
    EXPECT_EQ(ReadBytes(path),
              WithHeader(FormatHistoryLine(SampleLine(1)) + "\n" + FormatHistoryLine(SampleLine(2)) + "\n"));

    const std::string torn = ReadBytes(path) + "2026-12-10T1";
    WriteBytes(path, torn);
    // A newline is written after the torn bytes, so they end as one garbled line of their own and
    // the new line stays whole.
    ASSERT_TRUE(AppendHistoryLine(path, SampleLine(3)));
    EXPECT_EQ(ReadBytes(path), torn + "\n" + FormatHistoryLine(SampleLine(3)) + "\n");  // the torn bytes kept
    const HistoryReading reading = ReadHistory(path, kNow, {});
    EXPECT_EQ(reading.ValidLines, 3);
    // Garbled, not torn: a newline now ends the torn bytes.
    EXPECT_EQ(reading.Skipped[static_cast<std::size_t>(HistorySkip::Garbled)], 1);

    EXPECT_FALSE(AppendHistoryLine(dir.Path(), SampleLine(1)));  // a folder is no history
}

// In a child, so that the file-size limit and its signal stay there. The limit cuts the write short,
// as a full disk does.
TEST(HistoryAppend, FullDiskLeavesNoHalfLineAndTheNextAppendWorks) {
    testing_support::TempDir dir;
    const fs::path path = dir.Path() / "history.csv";
    ASSERT_TRUE(AppendHistoryLine(path, SampleLine(1)));
    const std::string before = ReadBytes(path);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ignoring SIGXFSZ makes the over-limit write fail with an error instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        // Ten bytes past the current size: too few for a whole line.
        const rlimit limit{static_cast<rlim_t>(before.size() + 10), static_cast<rlim_t>(before.size() + 10)};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Exit status 1 only if the append claimed success.
        _exit(AppendHistoryLine(path, SampleLine(2)) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-short append reported success";
    // No part of the cut-short line is left behind.
    EXPECT_EQ(ReadBytes(path), before);
    ASSERT_TRUE(AppendHistoryLine(path, SampleLine(2)));
    EXPECT_EQ(ReadHistory(path, kNow, {}).ValidLines, 2);
}

TEST(HistoryAppend, KilledWhileAppendingLeavesAReadableFile) {
    testing_support::TempDir dir;
    const fs::path path = dir.Path() / "history.csv";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Appends forever, with levels cycling 1 to 1000, until killed.
        for (int level = 1;; level = level % 1000 + 1) AppendHistoryLine(path, SampleLine(level));
    }
    // Killed once it has written some hundred lines, in the middle of its appending.
    const std::size_t wanted = kHistoryHeader.size() + 100 * FormatHistoryLine(SampleLine(1)).size();
    // Polls every millisecond and gives up after 60000 tries.
    for (int i = 0; i < 60'000 && (!fs::exists(path) || fs::file_size(path) < wanted); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), wanted);
    const HistoryReading reading = ReadHistory(path, kNow, {});
    // Even when killed mid-append, the file holds no torn or garbled line.
    EXPECT_EQ(reading.SkippedTotal(), 0);
    // Every newline ends a valid line, except the header's.
    EXPECT_EQ(reading.ValidLines + 1, std::count(bytes.begin(), bytes.end(), '\n'));
}

}  // namespace
