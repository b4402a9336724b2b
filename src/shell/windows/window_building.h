#pragma once
// What every window of the game is built from: a centred frame with its title and buttons, texts laid
// into it, and the showing that makes it the window its slot's commands go to.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "render/bitmap.h"
#include "shell/windows/window_table.h"
#include "window_kit/title_pictures.h"

inline constexpr int kTitleY = 55;

// A centred window in slot with its title and up to three buttons at buttonsY.
void BuildWindow(int slot, int width, int height, TitlePicture title, int32_t buttons, int buttonsY,
                 int titleY = kTitleY);
// The buttons 80 pixels above the bottom.
void BuildWindow(int slot, int width, int height, TitlePicture title, int32_t buttons);
// The same, centred across but below the play screen's level header, so that the level, TIME and SCORE
// stay in sight.
void BuildWindowBelowHeader(int slot, int width, int height, TitlePicture title, int32_t buttons);
// Shows the window with its opening animation, says openingText (its title and what it asks) and makes it
// the one its slot's commands go to (tmrForm_Buttons running, the main window enabled). A defaultKind >= 0
// names the button Enter clicks, which shows the keyboard focus at once. The screen's own focus is hidden
// behind it.
void ShowKeyed(int slot, WindowKey key, const std::string& openingText, int defaultKind = -1);

// Texts in font 0 into the window of slot 0.
void Text(const std::string& text, int x, int y);
void Centred(const std::string& text, int y);
void RightAligned(const std::string& text, int right, int y);
// Label right-aligned to 240, value at 270: the summary tables.
void SummaryLine(const std::string& label, const std::string& value, int y);
void Lines(int x, std::initializer_list<std::pair<const char*, int>> lines);
void PictureAt(const cBitmap& picture, int x, int y);
