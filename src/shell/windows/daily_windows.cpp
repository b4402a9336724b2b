#include "shell/windows/daily_windows.h"

#include "audio/speech.h"
#include "base/clock.h"
#include "base/utc_time.h"
#include "dialogs/dialog_stack.h"
#include "dialogs/dialog_window.h"
#include "dialogs/window_frame.h"
#include "engine/daily_result.h"
#include "engine/history_figures.h"
#include "engine/saved_games.h"
#include "platform/clipboard.h"
#include "session/game_session.h"
#include "session/timing.h"
#include "shell/puzzle_games.h"
#include "shell/screen_returns.h"
#include "shell/shell_state.h"
#include "shell/windows/window_building.h"

namespace {

constexpr int kWidth = 480;
constexpr int kStatusY = 318;

struct Streak {
    int64_t Current = 0;
    int64_t Best = 0;
};

Streak ReadStreak() {
    const HistoryFigures figures =
        SummariseHistory(HistoryPath(), platform::CurrentClock().UtcSeconds()).Figures;
    return {figures.CurrentStreak, figures.BestStreak};
}

std::string DayTitle() {
    const PuzzleIdentity& identity = Game().Identity;
    const std::string date = identity.Day > 0 ? platform::FormatUtcDate(identity.Day) : "";
    return "Daily Crossword " + date + (identity.Practice ? " (practice)" : "");
}

DailyShare ShareOfLastFinish(const Streak& streak) {
    const HistoryLine& line = Shell().LastFinish;
    return {Game().Identity.Day, line.Score,     line.Moves,
            line.Seconds,        streak.Current, Game().Identity.Practice};
}

void ShowStatus(const std::string& text) {
    ClearWindowInterior(WindowBitmaps[0].hDC(), kWidth, kStatusY, 20);
    Centred(text, kStatusY);
    RedrawDialogWindow(0, -1, -1);
    Announce(text);
}

void CopyShareLine() {
    const bool copied = platform::SetClipboardText(DailyShareLine(ShareOfLastFinish(ReadStreak())));
    ShowStatus(copied ? "Your result is on the clipboard." : "The clipboard could not be used.");
}

}  // namespace

void OpenDailyCompletedWindow() {
    const HistoryLine& line = Shell().LastFinish;
    const Streak streak = ReadStreak();
    BuildWindow(0, kWidth, 430, TitlePicture::CrosswordSolved, kCommandOk | kCommandCopy);
    Centred(DayTitle(), 95);
    SummaryLine("Score", std::to_string(line.Score), 130);
    SummaryLine("Moves", std::to_string(line.Moves), 155);
    SummaryLine("Time", FormatPlayTime(line.Seconds), 180);
    SummaryLine("Hints used", std::to_string(line.Hints), 205);
    SummaryLine("Streak", std::to_string(streak.Current) + " (best " + std::to_string(streak.Best) + ")",
                230);
    Centred(PuzzleCodeLine(Game().Identity.Code), 270);
    if (Game().Identity.Practice) Centred("Practice: this game is not your result of the day.", 295);
    ShowKeyed(0, WindowKey::DailyCompleted, kButtonOk);
}

void DailyCompletedCommand(int32_t command) {
    DialogCommand = 0;
    if (command == kCommandCopy) {
        CopyShareLine();
        return;
    }
    CloseDialogWindow(0);
    SleepMs(300);
    // A solved daily is never continued.
    SaveGame(Puzzle, kFalse);
    BackToMenu(false);
}
