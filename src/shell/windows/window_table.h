#pragma once
// Every window of the game in one table, indexed by its key. A window is opened only through the table
// (OpenWindow), and its buttons, Enter and Escape reach only its own command handler, as a value.
//
// A new window takes two files:
//   1. its family's file under shell/windows/: the builder, which draws the window and
//      shows it with ShowKeyed (or ShowWindow when it takes no commands), and the command handler;
//   2. this file: its key in WindowKey, the two declarations, and its row in kWindowRows at the key's
//      place. A missing or misplaced row does not compile.
// What a window needs to open beyond the game's state (a level's summary, a help page, a message) comes in
// the WindowRequest the opener hands to OpenWindow.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/level_end.h"

enum class WindowKey : int {
    None,
    LevelCompleted,
    SingleGameCompleted,
    SingleGame,    // the custom-crossword form
    ContinueGame,  // "start new game?": a new game or the saved one
    StartNewGame,  // the first level's introduction
    LeaveGame,     // "save game?"
    SaveFailed,    // the game could not be saved on leaving
    Final,         // after level 100
    HallOfFameName,
    HofSuccess,
    HofError,
    Options,
    HofClear,  // slot 1, over the options window
    HowToPlay,
    GamePaused,
    Credits,
    InternetError,
    Statistics,  // the player's history
    Notice,      // a message the game would otherwise give in a system box
    Suspension,  // slot 2: "GAME PAUSED" while the game is suspended; no commands
    Connecting,  // while the Internet hall of fame is asked; no commands, its caller closes it
    DailyCompleted,
    DailyUpload,   // the name for the day's Internet table
    DailyTable,    // the day's Internet table
    DailyRefused,  // the day's table did not answer or refused a result
    Count,
};

struct WindowRequest {
    LevelSummary Summary;  // the level summaries
    int Page = 1;          // how to play
    std::string Text;      // a notice

    static WindowRequest OfSummary(const LevelSummary& summary) { return {summary, 1, {}}; }
    static WindowRequest OfPage(int page) { return {{}, page, {}}; }
    static WindowRequest OfText(std::string text) { return {{}, 1, std::move(text)}; }
};

struct WindowRow {
    WindowKey key;
    void (*open)(const WindowRequest& request);
    void (*onCommand)(int32_t command);  // a button's, Enter's or Escape's command (button_kinds.h)
};

// The families' builders and handlers: each defined in its family's file, called only through the table.
void OpenNoWindow(const WindowRequest&);
void IgnoreCommand(int32_t);
// level_windows.cpp
void OpenLevelCompletedWindow(const WindowRequest& request);
void LevelCompletedCommand(int32_t command);
void OpenSingleGameCompletedWindow(const WindowRequest& request);
void SingleGameCompletedCommand(int32_t command);
void OpenFinalWindow(const WindowRequest& request);  // its OK leaves the game with nothing to continue
void FinalCommand(int32_t command);
void OpenGamePausedWindow(const WindowRequest&);
void GamePausedCommand(int32_t command);
void OpenLeaveGameWindow(const WindowRequest&);
void LeaveGameCommand(int32_t command);
void OpenSaveFailedWindow(const WindowRequest&);  // OK goes on leaving
void SaveFailedCommand(int32_t command);
void OpenSuspensionWindow(const WindowRequest&);  // Activate closes it
// game_start.cpp
void OpenStartNewGameWindow(const WindowRequest&);
void StartNewGameCommand(int32_t command);
void OpenContinueGameWindow(const WindowRequest&);
void ContinueGameCommand(int32_t command);
void OpenSingleGameWindow(const WindowRequest&);
void SingleGameCommand(int32_t command);
// hall_of_fame_windows.cpp
void OpenHallOfFameNameWindow(const WindowRequest&);
void HallOfFameNameCommand(int32_t command);
void OpenHofSuccessWindow(const WindowRequest&);
void HofSuccessCommand(int32_t command);
void OpenHofErrorWindow(const WindowRequest&);
void HofErrorCommand(int32_t command);
void OpenInternetErrorWindow(const WindowRequest&);
void InternetErrorCommand(int32_t command);
void OpenConnectingWindow(const WindowRequest&);
// options_windows.cpp
void OpenOptionsWindow(const WindowRequest&);
void OptionsCommand(int32_t command);
void OpenHofClearWindow(const WindowRequest&);
void HofClearCommand(int32_t command);
// help_windows.cpp
void OpenHowToPlayWindow(const WindowRequest& request);
void HowToPlayCommand(int32_t command);
void OpenCreditsWindow(const WindowRequest&);
void CreditsCommand(int32_t command);
// statistics_window.cpp
void OpenStatisticsWindow(const WindowRequest&);
void StatisticsCommand(int32_t command);
// notice_windows.cpp
void OpenNoticeWindow(const WindowRequest& request);
void NoticeCommand(int32_t command);
// daily_windows.cpp
void OpenDailyCompletedWindow(const WindowRequest&);
void DailyCompletedCommand(int32_t command);
void OpenDailyUploadWindow(const WindowRequest&);
void DailyUploadCommand(int32_t command);
void OpenDailyTableWindow(const WindowRequest&);
void DailyTableCommand(int32_t command);
void OpenDailyRefusedWindow(const WindowRequest&);
void DailyRefusedCommand(int32_t command);

inline constexpr std::array<WindowRow, static_cast<std::size_t>(WindowKey::Count)> kWindowRows{{
    {WindowKey::None, OpenNoWindow, IgnoreCommand},
    {WindowKey::LevelCompleted, OpenLevelCompletedWindow, LevelCompletedCommand},
    {WindowKey::SingleGameCompleted, OpenSingleGameCompletedWindow, SingleGameCompletedCommand},
    {WindowKey::SingleGame, OpenSingleGameWindow, SingleGameCommand},
    {WindowKey::ContinueGame, OpenContinueGameWindow, ContinueGameCommand},
    {WindowKey::StartNewGame, OpenStartNewGameWindow, StartNewGameCommand},
    {WindowKey::LeaveGame, OpenLeaveGameWindow, LeaveGameCommand},
    {WindowKey::SaveFailed, OpenSaveFailedWindow, SaveFailedCommand},
    {WindowKey::Final, OpenFinalWindow, FinalCommand},
    {WindowKey::HallOfFameName, OpenHallOfFameNameWindow, HallOfFameNameCommand},
    {WindowKey::HofSuccess, OpenHofSuccessWindow, HofSuccessCommand},
    {WindowKey::HofError, OpenHofErrorWindow, HofErrorCommand},
    {WindowKey::Options, OpenOptionsWindow, OptionsCommand},
    {WindowKey::HofClear, OpenHofClearWindow, HofClearCommand},
    {WindowKey::HowToPlay, OpenHowToPlayWindow, HowToPlayCommand},
    {WindowKey::GamePaused, OpenGamePausedWindow, GamePausedCommand},
    {WindowKey::Credits, OpenCreditsWindow, CreditsCommand},
    {WindowKey::InternetError, OpenInternetErrorWindow, InternetErrorCommand},
    {WindowKey::Statistics, OpenStatisticsWindow, StatisticsCommand},
    {WindowKey::Notice, OpenNoticeWindow, NoticeCommand},
    {WindowKey::Suspension, OpenSuspensionWindow, IgnoreCommand},
    {WindowKey::Connecting, OpenConnectingWindow, IgnoreCommand},
    {WindowKey::DailyCompleted, OpenDailyCompletedWindow, DailyCompletedCommand},
    {WindowKey::DailyUpload, OpenDailyUploadWindow, DailyUploadCommand},
    {WindowKey::DailyTable, OpenDailyTableWindow, DailyTableCommand},
    {WindowKey::DailyRefused, OpenDailyRefusedWindow, DailyRefusedCommand},
}};

// Every key has its row at its own place: a row missing, doubled or out of order stops the build.
constexpr bool EveryRowAtItsKey() {
    for (std::size_t i = 0; i < kWindowRows.size(); ++i)
        if (kWindowRows[i].key != static_cast<WindowKey>(i)) return false;
    return true;
}
static_assert(EveryRowAtItsKey(), "kWindowRows must list every WindowKey once, in the enum's order");

// Builds and shows the window of key (WindowKey::None opens nothing).
void OpenWindow(WindowKey key, const WindowRequest& request = {});
// Hands command to the handler of the window of key.
void RunWindowCommand(WindowKey key, int32_t command);
// The keyed window on top: slot 1's while it is open, else slot 0's (the last one keyed there).
WindowKey CurrentWindow();
