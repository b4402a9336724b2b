/*
 * Runs one server exchange under the connecting window. It opens the window, drops the activation
 * hook, shows the wait cursor and runs the exchange. It then keeps pumping desktop events until at
 * least kMinimumShownMs has passed, before restoring the cursor and hook and closing the window.
 * The four public calls differ only in the exchange they wrap.
 */
#include "shell/internet_exchange.h"

#include <algorithm>
#include <functional>

#include "base/clock.h"
#include "engine/local_hof.h"
#include "halloffame/internet_connection.h"
#include "halloffame/internet_hof.h"
#include "platform/event_loop.h"
#include "platform/window.h"
#include "session/game_session.h"
#include "shell/activation.h"
#include "shell/settings.h"
#include "shell/windows/window_table.h"
#include "window_kit/window_slots.h"

namespace {

constexpr double kMinimumShownMs = 1500;
constexpr double kEventPollMs = 15;

bool BehindConnectingWindow(const std::function<bool()>& exchange) {
    OpenWindow(WindowKey::Connecting);
    base::Clock& clock = base::CurrentClock();
    const double t0 = clock.NowMs();
    RemoveActivationHook();
    platform::Window& window = platform::MainWindow();
    window.SetCursor(platform::Cursor::Wait);
    // The exchange runs only when PrepareHofConnection succeeds.
    const bool ok = PrepareHofConnection(Settings.InternetAlwaysConnected) && exchange();
    platform::DoEvents();
    window.Raise();
    // The window stays up its minimum time answering the desktop: a covered window is repainted and a
    // focus change is seen as it happens.
    for (double shown; (shown = clock.NowMs() - t0) <= kMinimumShownMs;) {
        // Each sleep is at most 15 ms and never runs much past the deadline. With 1490 ms shown it
        // sleeps 11 ms, after which shown exceeds 1500 and the loop ends.
        clock.SleepMs(std::min(kEventPollMs, kMinimumShownMs - shown + 1));
        platform::DoEvents();
    }
    window.SetCursor(platform::Cursor::Arrow);
    InstallActivationHook();
    CloseWindow(0);
    return ok;
}

}  // namespace

bool UploadResultBehindConnectingWindow() {
    return BehindConnectingWindow([] {
        const std::string body =
            HofUploadBody(HallOfFame.HallOfFameName, Puzzle.Score, Puzzle.GameType, Puzzle.Level);
        return PostForm(HofServerUrl, kHofUploadPath, body);
    });
}

bool FetchTablesBehindConnectingWindow() {
    return BehindConnectingWindow([] { return FetchHallOfFame(HofServerUrl, kHofDownloadPath); });
}

DailyUploadAnswer UploadDailyBehindConnectingWindow(const std::string& date, const HistoryLine& result) {
    DailyUploadAnswer answer;
    // The lambda's result serves only as this wrapper's ok flag. The caller gets the full answer,
    // either filled in or left at its default when the connection could not be prepared.
    BehindConnectingWindow([&] {
        answer = PostDailyResult(HofServerUrl, DailyUploadForm(date, HallOfFame.HallOfFameName, result.Score,
                                                               result.Moves, result.Seconds));
        return answer.Stored;
    });
    return answer;
}

DailyTableAnswer FetchDailyTableBehindConnectingWindow(const std::string& date) {
    DailyTableAnswer answer;
    BehindConnectingWindow([&] {
        answer = FetchDailyTable(HofServerUrl, date, Settings.DefaultHofName);
        return answer.Table.has_value();
    });
    return answer;
}
