#pragma once
// The shell's state between events, in one object that a new game session resets: the settings, the
// display, the activation and loading state, the keyboard focus of the screens, the window drag, the
// windows keyed in the slots and the help page shown. The names the game's code reads are references into it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/history_file.h"
#include "halloffame/daily_table.h"
#include "render/bitmap.h"
#include "shell/settings_table.h"

// shell/windows/window_table.h
enum class WindowKey : int;

struct DisplayState {
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    int32_t WindowLeft = 0;
    int32_t WindowTop = 0;
    // The player may toggle full screen (the desktop is larger than 800 x 600).
    bool GameModeAvailable = false;
    // The desktop is too small for a window: the game plays full screen whatever the setting says, and
    // the setting is stored as off at exit.
    bool FullScreenForced = false;
    bool WasFullScreen = false;
    // Whole-number enlargement of the window (full screen scales to fit instead).
    int32_t WindowScale = 1;
    // "Full Screen" as stored, kept when this run's override replaces it.
    bool StoredFullScreen = false;
};

struct ActivationState {
    // Activation changes are ignored while loading and after the player chose to exit.
    bool ActivationHookSuspended = true;
    // Activation changes are heard only while the hook is installed.
    bool ActivationHookInstalled = false;
    // The window has the input focus, as the platform last reported it.
    bool WindowFocused = true;
};

struct StartupState {
    // Form_Unload has begun: the game is being saved and closed.
    bool Closing = false;
    int32_t LoadingFrame = 0;
    double LoadingLastUpdate = 0.0;
};

// Where the focus rests; for tests and the screenshots.
enum class FocusPart { None, ListWord, BoardWord, ScreenButton, ModeButton };
struct FocusStop {
    FocusPart part = FocusPart::None;
    int index = 0;  // a button's index, or the focused word's index
};

struct KeyboardFocusState {
    int Screen = 0;
    bool Shown = false;
    FocusStop At;
    bool SpaceUsed = false;  // the Space character that follows the key is dropped
};

struct WindowDragState {
    bool active = false;
    int grabX = 0;  // pointer minus window position, in desktop pixels
    int grabY = 0;
};

struct ShellState {
    SettingsState Settings;
    DisplayState Display;
    ActivationState Activation;
    StartupState Startup;
    KeyboardFocusState Focus;
    WindowDragState WindowDrag;
    // The window keyed in slots 0 and 1 (ShowKeyed): the one their commands go to.
    std::array<WindowKey, 2> KeyedWindows{};
    // Messages for the game's own window, the first one shown; they wait while start-up runs.
    std::vector<std::string> Notices;
    // Start-up has taken the messages for the window; it shows them once the menu is up.
    bool NoticesTaken = false;
    bool NoticesShown = false;
    // The help page shown and the picture of the help or final window.
    int32_t HowToPlayPage = 1;
    cBitmap WindowPicture;
    // The history line of the crossword just solved, for its summary; whether the day's table took it, the
    // table last fetched, and what the table's server last refused.
    HistoryLine LastFinish;
    bool DailySent = false;
    DailyTable DayTable;
    std::string DailyRefusal;

    void Reset();
};
ShellState& Shell();

inline SettingsState& Settings = Shell().Settings;
inline DisplayState& Display = Shell().Display;
inline ActivationState& Activation = Shell().Activation;
inline StartupState& Startup = Shell().Startup;
