#pragma once
// The game's windows: each function builds its window (size, title, buttons, texts, widgets), shows it with
// the opening animation and, for a window with a key, makes it the window the dialog commands belong to
// (CurrentDialog, tmrForm_Buttons running, the main window enabled).
#include <cstdint>

#include "render/bitmap.h"

// The help page shown and the picture of the help or final window.
inline constexpr int32_t kHowToPlayPages = 5;
inline int32_t HowToPlayPage = 1;
inline cBitmap DialogPicture;

// The level maximum shown in the summaries: 90 for each bonus word and 10 for each word.
int32_t LevelMaximum();
// The timed game's bonus for the time left, added to Score once: a negative minute count becomes 0 first.
int32_t AddTimeBonus();

// Slot 2, no key: "GAME PAUSED" while the game is suspended; Activate closes it.
void OpenSuspensionWindow();
void OpenGamePausedWindow();
void OpenSaveGameWindow();
void OpenHowToPlayWindow(int page);
void OpenOptionsWindow();
void OpenCreditsWindow();
void OpenLevelCompletedWindow();
void OpenSingleGameCompletedWindow();
void OpenFinalWindow();
// No key: shown while the Internet hall of fame is reached; its caller closes it.
void OpenConnectingWindow();
void OpenInternetErrorWindow();
// The game could not be saved on leaving; OK goes on leaving.
void OpenSaveFailedWindow();
void OpenStartNewGameWindow();
// "start new game?": the saved game's data are those of the model just read.
void OpenContinueGameWindow();
void OpenSingleGameWindow();
void OpenHallOfFameNameWindow();
void OpenHofSuccessWindow();
void OpenHofErrorWindow();
// Slot 1, over the options window.
void OpenHofClearWindow();
