/*
 * Keeps a table from window keys to the function that builds each window and the function that
 * takes its commands, and routes opening and commands through it. FindWindow looks up a key's row,
 * OpenWindow calls that row's builder, and RunWindowCommand hands the command to that row's
 * handler. A key without a row opens nothing, and its command only clears DialogCommand.
 */
#include "shell/windows/window_table.h"

#include <array>

#include "dialogs/dialog_stack.h"
#include "engine/level_end.h"
#include "session/game_session.h"
#include "shell/windows/daily_windows.h"
#include "shell/windows/game_start.h"
#include "shell/windows/hall_of_fame_windows.h"
#include "shell/windows/help_windows.h"
#include "shell/windows/level_windows.h"
#include "shell/windows/notice_windows.h"
#include "shell/windows/options_windows.h"
#include "shell/windows/statistics_window.h"

namespace {

// The three summary rows call CloseSolvedLevel on Puzzle and hand its result to the builder, so
// the level is closed only when its window opens. HowToPlay always opens at page 1. None,
// Suspension and Connecting have no row here.
constexpr std::array<WindowEntry, 23> kWindows{{
    // A summary shows the level the rules close as it opens.
    {WindowKey::LevelCompleted, [] { OpenLevelCompletedWindow(CloseSolvedLevel(Puzzle)); },
     LevelCompletedCommand},
    {WindowKey::SingleGameCompleted, [] { OpenSingleGameCompletedWindow(CloseSolvedLevel(Puzzle)); },
     SingleGameCompletedCommand},
    {WindowKey::Final, [] { OpenFinalWindow(CloseSolvedLevel(Puzzle)); }, FinalCommand},
    {WindowKey::GamePaused, OpenGamePausedWindow, GamePausedCommand},
    {WindowKey::LeaveGame, OpenSaveGameWindow, LeaveGameCommand},
    {WindowKey::SaveFailed, OpenSaveFailedWindow, SaveFailedCommand},
    {WindowKey::StartNewGame, OpenStartNewGameWindow, StartNewGameCommand},
    {WindowKey::ContinueGame, OpenContinueGameWindow, ContinueGameCommand},
    {WindowKey::SingleGame, OpenSingleGameWindow, SingleGameCommand},
    {WindowKey::HallOfFameName, OpenHallOfFameNameWindow, HallOfFameNameCommand},
    {WindowKey::HofSuccess, OpenHofSuccessWindow, HofSuccessCommand},
    {WindowKey::HofError, OpenHofErrorWindow, HofErrorCommand},
    {WindowKey::InternetError, OpenInternetErrorWindow, InternetErrorCommand},
    {WindowKey::Options, OpenOptionsWindow, OptionsCommand},
    {WindowKey::HofClear, OpenHofClearWindow, HofClearCommand},
    {WindowKey::HowToPlay, [] { OpenHowToPlayWindow(1); }, HowToPlayCommand},
    {WindowKey::Credits, OpenCreditsWindow, CreditsCommand},
    {WindowKey::Statistics, OpenStatisticsWindow, StatisticsCommand},
    {WindowKey::Notice, OpenNoticeWindow, NoticeCommand},
    {WindowKey::DailyCompleted, OpenDailyCompletedWindow, DailyCompletedCommand},
    {WindowKey::DailyUpload, OpenDailyUploadWindow, DailyUploadCommand},
    {WindowKey::DailyTable, OpenDailyTableWindow, DailyTableCommand},
    {WindowKey::DailyRefused, OpenDailyRefusedWindow, DailyRefusedCommand},
}};

}  // namespace

// This is a linear scan, so the order of the rows does not matter. It returns the first row with
// the key, or nullptr when no row has it.
const WindowEntry* FindWindow(WindowKey key) {
    for (const WindowEntry& entry : kWindows)
        if (entry.key == key) return &entry;
    return nullptr;
}

void OpenWindow(WindowKey key) {
    if (const WindowEntry* entry = FindWindow(key)) entry->open();
}

void RunWindowCommand(WindowKey key, int32_t command) {
    if (const WindowEntry* entry = FindWindow(key)) {
        entry->onCommand(command);
    } else {
        // A key without a row, such as Suspension or Connecting, still clears DialogCommand, so
        // the command is dropped rather than left set.
        DialogCommand = 0;
    }
}
