#pragma once
// Indexes into ScreenButtons and ModeButtons per screen; a button's cells in its sheet are 3 * index + 1..3.

// Menu.
constexpr int kMenuHowToPlay = 0;
constexpr int kMenuOptions = 1;
constexpr int kMenuHallOfFame = 2;
constexpr int kMenuCredits = 3;
constexpr int kMenuExit = 4;
constexpr int kMenuStatistics = 5;
constexpr int kMenuButtonCount = 6;

// The menu's mode buttons; each index is the game type it starts.
constexpr int kModeClassic = 0;
constexpr int kModeTimed = 1;
constexpr int kModeSingle = 2;
constexpr int kModeDaily = 3;
constexpr int kModeButtonCount = 4;

// Play screen.
constexpr int kPlayLeaveGame = 0;
constexpr int kPlayHowToPlay = 1;
constexpr int kPlayOptions = 2;
constexpr int kPlayPause = 3;
constexpr int kPlayButtonCount = 4;

// Hall of fame.
constexpr int kHofLocalTab = 0;
constexpr int kHofInternetTab = 1;
constexpr int kHofBackToMenu = 2;
constexpr int kHofStatistics = 3;
constexpr int kHofButtonCount = 4;
