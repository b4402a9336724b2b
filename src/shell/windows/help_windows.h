#pragma once
// The help pages and the credits.
#include <cstdint>

inline constexpr int32_t kHowToPlayPages = 5;

// Page 1..kHowToPlayPages of how to play, with the buttons to page on and back.
void OpenHowToPlayWindow(int page);
void HowToPlayCommand(int32_t command);
void OpenCreditsWindow();
void CreditsCommand(int32_t command);
