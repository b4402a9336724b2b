// The games built from a puzzle code, through the real main window: a single game's board is the one its
// code builds, a typed code starts that crossword and a bad one only its reason, the code survives leaving
// and continuing; the daily is the date's crossword, counts once a date, continues as practice after
// midnight, and its streak runs across UTC midnight on the virtual clock.
#include "shell/puzzle_games.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/utc_time.h"
#include "engine/daily_puzzle.h"
#include "engine/daily_result.h"
#include "engine/game_math.h"
#include "engine/game_type.h"
#include "engine/history_file.h"
#include "engine/saved_games.h"
#include "play/score_display.h"
#include "play/word_moves.h"
#include "render/fonts.h"
#include "render/screen_button_ids.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/screen_buttons.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "support/test_http_server.h"
#include "window_kit/button_kinds.h"
#include "window_kit/window_slots.h"
#include "window_kit/window_stack.h"

using testing_support::ShellTest;

namespace {

namespace fs = std::filesystem;

// The point the Leave helper clicks to open the leave-game question.
constexpr int kLeaveX = 222, kLeaveY = 497;
// Index of the puzzle-code field in the single-game form's first row of text fields; it is also
// the number of Tab presses from the first field to reach it.
constexpr int kCodeField = 6;
// Turns a UTC day number into seconds, as day * 86400 + second of day.
constexpr int64_t kSecondsPerDay = 86400;

// Drives the real main window through the shell fixture and adds helpers for keys, mode buttons,
// solving, leaving, centred text, the virtual UTC clock and the history file's daily lines.
class PuzzleGames : public ShellTest {
  protected:
    // The folder under the fixture's home where history.csv and the saved/ games are written.
    fs::path DataDir() const { return home_.Path() / "data" / "korvane"; }
    // Each key press is followed by advancing the window's time by ms, so the window has handled
    // the key before the next step.
    void Key(int sdlKey, double ms = 300) {
        window_->Key(sdlKey);
        window_->Advance(ms);
    }
    // Clicks the centre of the mode's button; the default 8000 ms gives the form or game time to
    // open.
    void ClickMode(int mode, double ms = 8000) {
        const ButtonEntry& b = ModeButtons[static_cast<std::size_t>(mode)];
        ClickAt(b.X + b.Width / 2, b.Y + b.Height / 2, ms);
    }
    // The time timer is stopped first so it cannot change the game while the level is being forced
    // to completion. Words are numbered from 1 to WordCount, and marking each as no longer in the
    // list is what Check_Level_Completed must accept. The 6000 ms advance lets the completed
    // window open.
    void SolveLevel() {
        Timers().tmrTime.SetEnabled(false);
        for (int i = 1; i <= Puzzle.WordCount; ++i) Puzzle.Words[static_cast<std::size_t>(i)].InList = kFalse;
        ASSERT_TRUE(Check_Level_Completed());
        window_->Advance(6000);
    }
    // Asserts each step, so a test that calls Leave ends in the menu or fails right there.
    void Leave() {
        ClickAt(kLeaveX, kLeaveY, 3000);
        ASSERT_EQ(CurrentWindow(), WindowKey::LeaveGame);
        ClickWindowButton(kButtonLeaveGame, 5000);
        ASSERT_TRUE(InMenu);
    }
    // The window's text is centred across its width, then moved by shift.
    bool ShowsCentred(const std::string& text, int width, int y, int shift = 0) const {
        // The left edge is half the spare width rounded half to even. For example, width 470 and
        // text measuring 101 give 184.5, which becomes 184.
        return WindowShowsText(text, RoundHalfEven((width - MeasureText(text, 0)) / 2.0) + shift, y);
    }
    // Moves the virtual clock's UTC reading to day and second of day, its milliseconds running on.
    static void SetUtc(int64_t day, int64_t secondOfDay) {
        // The reading in ms is taken once and used twice, so the new UTC time lines up with the
        // clock's running milliseconds.
        const double ms = base::CurrentClock().NowMs();
        // The second argument is the target UTC second less the whole seconds ms already counts.
        // For example, day 1, second 10 at 5000 ms gives 86410 - 5 = 86405.
        base::UseVirtualClock(ms, day * kSecondsPerDay + secondOfDay - static_cast<int64_t>(ms / 1000));
    }
    // Reads history.csv afresh on every call and keeps only the daily lines, so each count
    // reflects what is on disk at that moment.
    std::vector<HistoryLine> DailyLines() {
        std::vector<HistoryLine> lines;
        ReadHistory(DataDir() / "history.csv", base::CurrentClock().UtcSeconds(),
                    [&](const HistoryLine& line, std::string_view) {
                        if (line.Game == HistoryGame::Daily) lines.push_back(line);
                    });
        return lines;
    }
};

// The game's board, list and marks are those of the crossword the code stands for.
void ExpectTheCrosswordOf(const PuzzleParameters& parameters, int32_t gameType) {
    // The expected crossword is built on its own from the game's word list, the parameters and the
    // game type, so the comparison does not depend on how the window started its game.
    const PuzzleModel expected = PuzzleCrossword(GameWordList(), parameters, gameType);
    ASSERT_EQ(Puzzle.GridColumns, expected.GridColumns);
    ASSERT_EQ(Puzzle.GridRows, expected.GridRows);
    for (int r = 0; r < expected.GridRows; ++r) {
        for (int c = 0; c < expected.GridColumns; ++c) {
            EXPECT_EQ(Puzzle.Solution(c, r), expected.Solution(c, r)) << c << "," << r;
            EXPECT_EQ(Puzzle.Board.Letters(c, r), expected.Board.Letters(c, r)) << c << "," << r;
            // A bonus word's glow may have run out since the start.
            if (Puzzle.Board.BonusMarks(c, r) != 0) {
                EXPECT_EQ(Puzzle.Board.BonusMarks(c, r), expected.Board.BonusMarks(c, r)) << c << "," << r;
            }
        }
    }
    // Only the first bonus state is compared.
    EXPECT_EQ(Puzzle.BonusState[0], expected.BonusState[0]);
    ASSERT_EQ(Puzzle.WordCount, expected.WordCount);
    // Word texts are compared in list order, from index 1 to WordCount.
    for (int i = 1; i <= expected.WordCount; ++i)
        EXPECT_EQ(Puzzle.Words[static_cast<std::size_t>(i)].Text,
                  expected.Words[static_cast<std::size_t>(i)].Text);
}

// A fresh single game gets a code that decodes without a reason, carries the single-game defaults
// from the settings, and builds the board on screen.
TEST_F(PuzzleGames, ASingleGameIsTheCrosswordOfItsFreshCode) {
    StartGame();
    ClickMode(kModeSingle);
    ASSERT_EQ(CurrentWindow(), WindowKey::SingleGame);
    ClickWindowButton(kButtonStart, 20000);
    ASSERT_TRUE(InGame);
    PuzzleParameters p;
    // An empty string from DecodePuzzleCode means the code was read; any other string is the
    // reason it was not.
    ASSERT_EQ(DecodePuzzleCode(Game().Identity.Code, p), "");
    const SingleGameDefaults& d = Settings.SingleDefaults;
    EXPECT_EQ((std::vector{p.Rows, p.Columns, p.MinWordLength, p.MaxWordLength, p.BonusWords, p.HelpLetters}),
              (std::vector{d.Rows, d.Columns, d.Minimum, d.Maximum, d.Bonus, d.Help}));
    ExpectTheCrosswordOf(p, kSingleGame);
}

// The same code is entered twice: once by clicking into the field with a typo, once by Tab with
// the correct text. Only the second starts a game.
TEST_F(PuzzleGames, ATypedCodeStartsThatCrosswordAndABadOneOnlyItsReason) {
    StartGame();
    ClickMode(kModeSingle);
    ASSERT_EQ(CurrentWindow(), WindowKey::SingleGame);
    // By pointer: a click into the code field, then a code with a typo.
    const TextFieldEntry& field = TextFields[0][kCodeField];
    ASSERT_TRUE(IsSet(field.InUse));
    // The click lands 10 px inside the field's top-left corner.
    ClickAt(field.AbsX + 10, field.AbsY + 10, 300);
    ASSERT_TRUE(IsSet(field.Focused));
    const PuzzleParameters shared{5, 7, 3, 5, 1, 2, 1, 0, 4242};
    std::string typo = EncodePuzzleCode(shared);
    // Swapping '2' and '3', and turning any other character into '2', always makes the first
    // character differ from the encoded one.
    typo[0] = typo[0] == '2' ? '3' : '2';
    window_->Type(typo);
    // Return sends the form. With a bad code the form stays open and shows the decoder's reason.
    Key(SDLK_RETURN, 3000);
    ASSERT_EQ(CurrentWindow(), WindowKey::SingleGame) << "nothing starts";
    PuzzleParameters ignored;
    const std::string reason = DecodePuzzleCode(typo, ignored);
    ASSERT_FALSE(reason.empty());
    const std::size_t colon = reason.find(": ");
    EXPECT_TRUE(ShowsCentred(reason, 470, 412) || (ShowsCentred(reason.substr(0, colon + 1), 470, 412) &&
                                                   ShowsCentred(reason.substr(colon + 2), 470, 434)));
    EXPECT_TRUE(IsSet(field.Focused)) << "the code stays to be put right";
    // No crossword was built, so the word list is still empty.
    EXPECT_EQ(Puzzle.WordCount, 0);

    // By keys: the Tab ring reaches the field from the first one, the good code replaces the bad.
    ClickWindowButton(kButtonCancel, 5000);
    // Cancelling and reopening the form puts the focus back on the first field, where the Tab
    // count starts.
    ClickMode(kModeSingle);
    for (int i = 0; i < kCodeField; ++i) Key(SDLK_TAB, 50);
    ASSERT_TRUE(IsSet(TextFields[0][kCodeField].Focused));
    window_->Type(EncodePuzzleCode(shared));
    Key(SDLK_RETURN, 20000);
    ASSERT_FALSE(AnyWindowOpen());
    // The started game keeps exactly the typed code as its identity.
    EXPECT_EQ(Game().Identity.Code, EncodePuzzleCode(shared));
    ExpectTheCrosswordOf(shared, kSingleGame);
}

// Leaving a single game writes its code next to the saved game. Continuing reads it back, shows
// it, and records it with the result.
TEST_F(PuzzleGames, TheCodeSurvivesLeavingAndContinuing) {
    StartGame();
    ClickMode(kModeSingle);
    ClickWindowButton(kButtonStart, 20000);
    const std::string code = Game().Identity.Code;
    ASSERT_FALSE(code.empty());
    Leave();
    EXPECT_TRUE(fs::exists(DataDir() / "saved" / "single.code"));
    // The code is cleared in memory, so the one the continue question shows must come from the
    // saved file.
    Game().Identity = {};
    ClickMode(kModeSingle);
    ASSERT_EQ(CurrentWindow(), WindowKey::ContinueGame);
    EXPECT_EQ(Game().Identity.Code, code);
    EXPECT_TRUE(ShowsCentred(PuzzleCodeLine(code), 480, 270, -5)) << "the continue question shows it";
    ClickWindowButton(kButtonContinue, 8000);
    SolveLevel();
    ASSERT_EQ(CurrentWindow(), WindowKey::SingleGameCompleted);
    EXPECT_TRUE(ShowsCentred(PuzzleCodeLine(code), 480, 205));
    std::vector<std::string> codes;
    ReadHistory(DataDir() / "history.csv", base::CurrentClock().UtcSeconds(),
                [&](const HistoryLine& line, std::string_view) { codes.push_back(line.Code); });
    // Exactly one history line is written, and it carries the code.
    EXPECT_EQ(codes, std::vector<std::string>{code});
}

// Without single.code the saved board still continues, with the same word count and an empty code.
TEST_F(PuzzleGames, ASavedGameWithoutItsTagStillContinues) {
    StartGame();
    ClickMode(kModeSingle);
    ClickWindowButton(kButtonStart, 20000);
    const int32_t words = Puzzle.WordCount;
    Leave();
    fs::remove(DataDir() / "saved" / "single.code");
    ClickMode(kModeSingle);
    ASSERT_EQ(CurrentWindow(), WindowKey::ContinueGame);
    ClickWindowButton(kButtonContinue, 8000);
    EXPECT_TRUE(InGame);
    EXPECT_EQ(Puzzle.WordCount, words);
    EXPECT_EQ(Game().Identity.Code, "");
}

// The daily opens with no form, is the crossword of today's UTC date, writes one result per day,
// and a second play that day is practice.
TEST_F(PuzzleGames, TheDailyIsTheDatesCrosswordAndCountsOnce) {
    StartGame();
    ClickMode(kModeDaily, 20000);
    ASSERT_TRUE(InGame);
    ASSERT_FALSE(AnyWindowOpen()) << "no form for the daily";
    // UtcDay turns UTC seconds into the day number that the identity and DailyParameters use.
    const int64_t today = base::UtcDay(base::CurrentClock().UtcSeconds());
    EXPECT_EQ(Game().Identity.Day, today);
    EXPECT_FALSE(Game().Identity.Practice);
    ExpectTheCrosswordOf(DailyParameters(today, GameWordList().Hash), kDailyGame);
    SolveLevel();
    ASSERT_EQ(CurrentWindow(), WindowKey::DailyCompleted);
    // The streak shows 1 because the history held no earlier daily.
    ASSERT_EQ(DailyLines().size(), 1u);
    EXPECT_EQ(DailyLines()[0].Code, DailyCode(today, GameWordList().Hash));
    EXPECT_TRUE(WindowShowsText("1 (best 1)", 270, 230));

    ClickWindowButton(kButtonCopy, 2000);
    // SDL hands back its own copy of the clipboard text, so it is freed with SDL_free once
    // compared.
    char* copied = SDL_GetClipboardText();
    const HistoryLine line = DailyLines()[0];
    // The share line is built from the one recorded line, so clipboard and history agree.
    EXPECT_EQ(std::string(copied), DailyShareLine({today, line.Score, line.Moves, line.Seconds, 1, false}));
    SDL_free(copied);
    EXPECT_EQ(CurrentWindow(), WindowKey::DailyCompleted) << "copying leaves the summary open";

    ClickWindowButton(kButtonOk, 3000);
    ASSERT_EQ(CurrentWindow(), WindowKey::DailyUpload) << "a result is offered for the day's table";
    ClickWindowButton(kButtonCancel, 5000);
    ASSERT_TRUE(InMenu);
    // With today's result already recorded, the daily starts straight away as practice instead of
    // asking to continue.
    ClickMode(kModeDaily, 20000);
    ASSERT_TRUE(InGame) << "a solved daily is not offered to continue";
    EXPECT_TRUE(Game().Identity.Practice) << "played again the same day";
    SolveLevel();
    ASSERT_EQ(CurrentWindow(), WindowKey::DailyCompleted);
    // The history still holds only the first result.
    EXPECT_EQ(DailyLines().size(), 1u) << "practice is never a result";
    EXPECT_TRUE(ShowsCentred("Practice: this game is not your result of the day.", 480, 295));
}

// A daily left before UTC midnight keeps its own day when continued after midnight, but counts as
// practice and adds no result.
TEST_F(PuzzleGames, ADailyLeftBeforeMidnightContinuesAsPractice) {
    StartGame();
    const int64_t day = 20832;
    // 120 seconds before the end of the day, so the game starts as that day's result.
    SetUtc(day, kSecondsPerDay - 120);
    ClickMode(kModeDaily, 20000);
    ASSERT_FALSE(Game().Identity.Practice);
    Leave();
    // 60 seconds into the next day.
    SetUtc(day + 1, 60);
    ClickMode(kModeDaily);
    ASSERT_EQ(CurrentWindow(), WindowKey::ContinueGame);
    EXPECT_TRUE(Game().Identity.Practice);
    // The continued game keeps the day it was started on, not the new one.
    EXPECT_EQ(Game().Identity.Day, day);
    ClickWindowButton(kButtonContinue, 8000);
    ExpectTheCrosswordOf(DailyParameters(day, GameWordList().Hash), kDailyGame);
    SolveLevel();
    // As practice, solving it writes no daily line at all.
    EXPECT_TRUE(DailyLines().empty());
}

// A result seeded for the day before makes today's streak 2. After the clock passes midnight, the
// next day's daily is a fresh result with streak 3.
TEST_F(PuzzleGames, TheStreakRunsAcrossUtcMidnight) {
    StartGame();
    const int64_t day = 20832;
    // The seeded line is 600 s into the previous day and carries that day's daily code, so it
    // counts as that day's result.
    HistoryLine before{(day - 1) * kSecondsPerDay + 600,       HistoryGame::Daily, 1, 300, 300, 9, 200, 2, 1,
                       DailyCode(day - 1, GameWordList().Hash)};
    ASSERT_TRUE(AppendHistoryLine(DataDir() / "history.csv", before));
    // 60 seconds before midnight.
    SetUtc(day, kSecondsPerDay - 60);
    ClickMode(kModeDaily, 20000);
    SolveLevel();
    EXPECT_TRUE(WindowShowsText("2 (best 2)", 270, 230));
    ClickWindowButton(kButtonOk, 3000);
    ClickWindowButton(kButtonCancel, 5000);  // no upload
    window_->Advance(90000);                 // past midnight on the virtual clock
    // By now the clicks and solving have advanced well over 60 s, so the clock has passed
    // midnight; the assert makes sure.
    ASSERT_EQ(base::UtcDay(base::CurrentClock().UtcSeconds()), day + 1);
    ClickMode(kModeDaily, 20000);
    EXPECT_EQ(Game().Identity.Day, day + 1);
    EXPECT_FALSE(Game().Identity.Practice);
    SolveLevel();
    EXPECT_TRUE(WindowShowsText("3 (best 3)", 270, 230));
    // The seeded line plus the two results just played.
    EXPECT_EQ(DailyLines().size(), 3u);
}

// The day's Internet table: the summary fetches it and shows the player's place; a result the server
// refuses shows the server's own reason in the game's window.
TEST_F(PuzzleGames, TheDaysTableShowsThePlaceAndARefusalItsReason) {
    using testing_support::HttpAnswer;
    using testing_support::TestHttpServer;
    StartGame();
    // The date in the request path and the answer's "date" field is today's UTC date.
    const std::string date = base::FormatUtcDate(base::UtcDay(base::CurrentClock().UtcSeconds()));
    const TestHttpServer table(
        TestHttpServer::Behaviour::Answer,
        HttpAnswer(200, "{\"date\": \"" + date +
                            "\", \"players\": 1204, \"entries\": [{\"place\": 1, "
                            "\"name\": \"Ann\", \"score\": 900, \"moves\": 12, "
                            "\"seconds\": 250}], \"own\": {\"place\": 12, \"name\": "
                            "\"Cy\", \"score\": 20, \"moves\": 40, \"seconds\": 900}}\n"));
    // ApplySettings is called after changing the server so the new URL is used. The default name
    // is set after it and is sent in the table query.
    Settings.HallOfFameServer = table.Url();
    ApplySettings();
    Settings.DefaultHofName = "Cy";
    ClickMode(kModeDaily, 20000);
    SolveLevel();
    ASSERT_EQ(CurrentWindow(), WindowKey::DailyCompleted);
    ClickWindowButton(kButtonDayTable, 8000);
    ASSERT_EQ(CurrentWindow(), WindowKey::DailyTable);
    // The GET carries the date and the player's name as a query parameter.
    EXPECT_NE(table.LastRequest().find("GET /korvane/daily/" + date + ".json?name=Cy "), std::string::npos);
    // The player's place is shown with an ordinal and a thousands separator, e.g. 1204 players as
    // "1,204".
    EXPECT_TRUE(ShowsCentred("Your place: 12th of 1,204", 520, 445));
    EXPECT_TRUE(WindowShowsText("Ann", 90, 140));
    ClickWindowButton(kButtonClose, 5000);
    EXPECT_TRUE(InMenu);

    const TestHttpServer refusing(TestHttpServer::Behaviour::Answer,
                                  HttpAnswer(409, "Your clock is a day ahead of the server's."));
    Settings.HallOfFameServer = refusing.Url();
    ApplySettings();
    // Today already has a result, so this daily is practice and the refusing server must never be
    // contacted.
    ClickMode(kModeDaily, 20000);
    ASSERT_TRUE(Game().Identity.Practice);
    SolveLevel();
    ClickWindowButton(kButtonOk, 5000);
    EXPECT_TRUE(InMenu) << "practice is never offered for the table";
    EXPECT_EQ(refusing.Connections(), 0);

    // A result of its own: a fresh history, as if the first attempt had not been finished.
    fs::remove(DataDir() / "history.csv");
    ClickMode(kModeDaily, 20000);
    ASSERT_FALSE(Game().Identity.Practice);
    SolveLevel();
    ClickWindowButton(kButtonOk, 3000);
    ASSERT_EQ(CurrentWindow(), WindowKey::DailyUpload);
    // The upload field starts with the default name followed by '|'.
    EXPECT_EQ(TextFields[0][0].Text, "Cy|");
    Key(SDLK_RETURN, 8000);
    // The 409 answer leads to the refusal window, which shows the server's body text as it is.
    ASSERT_EQ(CurrentWindow(), WindowKey::DailyRefused);
    EXPECT_NE(refusing.LastRequest().find("POST /korvane/daily "), std::string::npos);
    EXPECT_TRUE(ShowsCentred("Your clock is a day ahead of the server's.", 560, 125));
    ClickWindowButton(kButtonOk, 5000);
    EXPECT_TRUE(InMenu);
}

}  // namespace
