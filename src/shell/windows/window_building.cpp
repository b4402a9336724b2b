#include "shell/windows/window_building.h"

#include <string>

#include "audio/speech.h"
#include "engine/game_math.h"
#include "platform/window.h"
#include "render/fonts.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/keyboard_focus.h"
#include "shell/shell_state.h"
#include "window_kit/window_focus.h"
#include "window_kit/window_input.h"
#include "window_kit/window_slots.h"

void BuildWindow(int slot, int width, int height, TitlePicture title, int32_t buttons, int buttonsY,
                 int titleY) {
    CreateCentredWindow(slot, width, height);
    DrawWindowTitle(slot, title, titleY);
    if (buttons != 0) AddButtons(slot, buttonsY, buttons);
}

void BuildWindow(int slot, int width, int height, TitlePicture title, int32_t buttons) {
    BuildWindow(slot, width, height, title, buttons, height - 80);
}

void BuildWindowBelowHeader(int slot, int width, int height, TitlePicture title, int32_t buttons) {
    constexpr int kBelowLevelHeader = 150;
    int x = RoundHalfEven((platform::Window::kWidth - width) / 2.0);
    int y = kBelowLevelHeader;
    CreateWindow(slot, width, height, false, x, y);
    DrawWindowTitle(slot, title, kTitleY);
    if (buttons != 0) AddButtons(slot, height - 80, buttons);
}

void ShowKeyed(int slot, WindowKey key, const std::string& openingText, int defaultKind) {
    KeyboardFocusBehindWindow();
    ShowWindow(slot, true);
    if (defaultKind >= 0) WindowFocusShowOn(slot, defaultKind);
    Announce(openingText);
    Shell().KeyedWindows[static_cast<std::size_t>(slot)] = key;
    TakeWindowCommand();  // a press during the opening was meant for what was there before
    Timers().tmrForm_Buttons.SetEnabled(true);
    FormEnabled = true;
}

void Text(const std::string& text, int x, int y) { DrawWindowText(0, text, x, y); }
void Centred(const std::string& text, int y) { DrawWindowTextCentred(0, text, y); }
void RightAligned(const std::string& text, int right, int y) { Text(text, right - MeasureText(text, 0), y); }

void SummaryLine(const std::string& label, const std::string& value, int y) {
    RightAligned(label, 240, y);
    Text(value, 270, y);
}

void Lines(int x, std::initializer_list<std::pair<const char*, int>> lines) {
    for (const auto& [text, y] : lines) Text(text, x, y);
}

void PictureAt(const cBitmap& picture, int x, int y) {
    picture.RenderBitmap(WindowBitmaps[0].hDC(), x, y, platform::Rop::Copy);
}
