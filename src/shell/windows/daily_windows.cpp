// The daily crossword's windows: its summary (the result, the streak of days, the line to share), the offer
// to send the result to the day's Internet table, the table itself, and the table's refusal.
#include "audio/speech.h"
#include "base/clock.h"
#include "base/utc_time.h"
#include "engine/daily_result.h"
#include "engine/history_figures.h"
#include "engine/saved_games.h"
#include "platform/clipboard.h"
#include "render/fonts.h"
#include "session/game_session.h"
#include "session/timing.h"
#include "shell/internet_exchange.h"
#include "shell/puzzle_games.h"
#include "shell/screen_returns.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "shell/windows/hall_of_fame_windows.h"
#include "shell/windows/window_building.h"
#include "shell/windows/window_table.h"
#include "window_kit/window_frame.h"
#include "window_kit/window_slots.h"
#include "window_kit/window_stack.h"

namespace {

// Width of the summary and upload windows. ShowStatus clears and centres its line at y 318 across
// that width, below the summary's texts.
constexpr int kWidth = 480;
constexpr int kStatusY = 318;
// The table lists at most 15 entries, 20 pixels apart from y 140, so the last one sits at 420,
// above the footer at 445.
constexpr std::size_t kTableRows = 15;

struct Streak {
    int64_t Current = 0;
    int64_t Best = 0;
};

// The streak is recomputed from the history file at the current UTC time on every call; it is not
// kept.
Streak ReadStreak() {
    const HistoryFigures figures = SummariseHistory(HistoryPath(), base::CurrentClock().UtcSeconds()).Figures;
    return {figures.CurrentStreak, figures.BestStreak};
}

std::string DayTitle() {
    const PuzzleIdentity& identity = Game().Identity;
    // A day of 0 or less gives no date, leaving "Daily Crossword " with its trailing space.
    const std::string date = identity.Day > 0 ? base::FormatUtcDate(identity.Day) : "";
    return "Daily Crossword " + date + (identity.Practice ? " (practice)" : "");
}

// Score, moves and seconds come from the last finish, while the day and the practice flag come
// from the game in play.
DailyShare ShareOfLastFinish(const Streak& streak) {
    const HistoryLine& line = Shell().LastFinish;
    return {Game().Identity.Day, line.Score,     line.Moves,
            line.Seconds,        streak.Current, Game().Identity.Practice};
}

void ShowStatus(const std::string& text) {
    // Clears a 20-pixel band first, so a second status replaces the first; the text is also
    // spoken.
    ClearWindowInterior(WindowBitmaps[0].hDC(), kWidth, kStatusY, 20);
    Centred(text, kStatusY);
    RedrawWindow(0, -1, -1);
    Announce(text);
}

void CopyShareLine() {
    // The share line is rebuilt on every press, reading the streak again.
    const bool copied = platform::SetClipboardText(DailyShareLine(ShareOfLastFinish(ReadStreak())));
    ShowStatus(copied ? "Your result is on the clipboard." : "The clipboard could not be used.");
}

// The date's table with the player's place, fetched behind the connecting window; its refusal else.
void ShowDayTable() {
    const DailyTableAnswer answer =
        FetchDailyTableBehindConnectingWindow(base::FormatUtcDate(Game().Identity.Day));
    // No table means a refusal. Its reason is kept in Shell().DailyRefusal, which the refused
    // window reads when it opens.
    if (!answer.Table) {
        Shell().DailyRefusal = answer.Reason;
        OpenWindow(WindowKey::DailyRefused);
        return;
    }
    // Copied into Shell() because the table window reads Shell().DayTable rather than taking the
    // table from its caller.
    Shell().DayTable = *answer.Table;
    OpenWindow(WindowKey::DailyTable);
}

}  // namespace

void OpenDailyCompletedWindow(const WindowRequest&) {
    const HistoryLine& line = Shell().LastFinish;
    const Streak streak = ReadStreak();
    BuildWindow(0, kWidth, 430, TitlePicture::CrosswordSolved, kCommandOk | kCommandCopy | kCommandDayTable);
    Centred(DayTitle(), 95);
    SummaryLine("Score", std::to_string(line.Score), 130);
    SummaryLine("Moves", std::to_string(line.Moves), 155);
    SummaryLine("Time", FormatPlayTime(line.Seconds), 180);
    SummaryLine("Hints used", std::to_string(line.Hints), 205);
    SummaryLine("Streak", std::to_string(streak.Current) + " (best " + std::to_string(streak.Best) + ")",
                230);
    Centred(PuzzleCodeLine(Game().Identity.Code), 270);
    if (Game().Identity.Practice) Centred("Practice: this game is not your result of the day.", 295);
    ShowKeyed(0, WindowKey::DailyCompleted,
              std::string(Game().Identity.Practice ? "practice " : "") + "daily crossword solved, score " +
                  std::to_string(Puzzle.Score) + ".",
              kButtonOk);
}

// Copy returns before the window closes, so it can be pressed again. Every other command closes
// the window and saves the game as not to be continued before deciding what follows.
void DailyCompletedCommand(int32_t command) {
    if (command == kCommandCopy) {
        CopyShareLine();
        return;
    }
    CloseWindow(0);
    SleepMs(300);
    // A solved daily is never continued.
    SaveCurrentGame(kFalse);
    if (command == kCommandDayTable) {
        ShowDayTable();
    } else if (command == kCommandOk && !Game().Identity.Practice && !Shell().DailySent) {
        OpenWindow(WindowKey::DailyUpload);
    } else {
        BackToMenu(false);
    }
}

void OpenDailyUploadWindow(const WindowRequest&) {
    BuildWindow(0, kWidth, 330, TitlePicture::HallOfFameTitle, kCommandOk | kCommandCancel);
    Centred("Send your result to the day's Internet table?", 100);
    Text("Your name:", 100, 150);
    const int field = AddTextField(0, 1, 205, 150, kHofNameCharacters, static_cast<int>(kHofNameMaxLength));
    TextFields[0][static_cast<std::size_t>(field)].Focused = kTrue;
    std::string name = Settings.DefaultHofName;
    // The name field starts filled with the stored default name.
    SetTextFieldText(0, field, name, false);
    Centred("(This requires an active Internet connection.)", 200);
    ShowKeyed(0, WindowKey::DailyUpload, "Daily table: type your name to send your result.");
}

void DailyUploadCommand(int32_t command) {
    if (command != kCommandOk) {
        CloseWindow(0);
        BackToMenu(false);
        return;
    }
    // A name TakeTypedHofName refuses returns without closing, so the window stays open for
    // another try.
    if (!TakeTypedHofName()) return;
    CloseWindow(0);
    SleepMs(300);
    const DailyUploadAnswer answer =
        UploadDailyBehindConnectingWindow(base::FormatUtcDate(Game().Identity.Day), Shell().LastFinish);
    if (!answer.Stored) {
        Shell().DailyRefusal = answer.Reason;
        OpenWindow(WindowKey::DailyRefused);
        return;
    }
    // Set only after a stored upload; the table is then fetched afresh to show the new place.
    Shell().DailySent = true;
    ShowDayTable();
}

void OpenDailyTableWindow(const WindowRequest&) {
    const DailyTable& table = Shell().DayTable;
    BuildWindow(0, 520, 560, TitlePicture::HallOfFameTitle, kCommandClose, 480, 45);
    Centred("Daily Crossword " + table.Date, 92);
    RightAligned("Score", 330, 118);
    RightAligned("Moves", 400, 118);
    RightAligned("Time", 470, 118);
    int y = 140;
    // Columns are right-aligned at 330, 400 and 470, under their headings at y 118; entries beyond
    // kTableRows are not drawn.
    for (std::size_t i = 0; i < table.Entries.size() && i < kTableRows; ++i, y += 20) {
        const DailyEntry& entry = table.Entries[i];
        RightAligned(std::to_string(entry.Place) + ".", 80, y);
        Text(entry.Name, 90, y);
        RightAligned(std::to_string(entry.Score), 330, y);
        RightAligned(std::to_string(entry.Moves), 400, y);
        RightAligned(FormatPlayTime(entry.Seconds), 470, y);
    }
    if (table.Entries.empty()) Centred("No results for this day yet.", 160);
    // With the player's own entry, the footer gives the place among all players; otherwise only
    // the count, e.g. "1 player" or "7 players".
    if (table.Own) {
        Centred("Your place: " + PlaceText(table.Own->Place, table.Players), 445);
    } else {
        Centred(std::to_string(table.Players) + (table.Players == 1 ? " player" : " players"), 445);
    }
    ShowKeyed(0, WindowKey::DailyTable, "The day's Internet table.", kButtonClose);
}

void DailyTableCommand(int32_t) {
    // Every command, Close or Escape, returns to the menu.
    CloseWindow(0);
    BackToMenu(false);
}

void OpenDailyRefusedWindow(const WindowRequest&) {
    BuildWindow(0, 560, 270, TitlePicture::Oops, kCommandOk);
    Centred("The day's Internet table could not be used:", 95);
    const std::string& reason = Shell().DailyRefusal;
    // An empty reason is shown as the server not being reached.
    Centred(reason.empty() ? "the server could not be reached." : reason, 125);
    ShowKeyed(0, WindowKey::DailyRefused, "Error: the day's Internet table: " + Shell().DailyRefusal);
}

void DailyRefusedCommand(int32_t) {
    // Any command closes the refusal and returns to the menu.
    CloseWindow(0);
    BackToMenu(false);
}
