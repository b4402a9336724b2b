#include "shell/windows/help_windows.h"

#include <algorithm>
#include <string>

#include "base/paths.h"
#include "session/screen_state.h"
#include "shell/screen_returns.h"
#include "shell/shell_state.h"
#include "shell/windows/window_building.h"
#include "window_kit/window_slots.h"

namespace {

constexpr int kHelpTitleY = 46;

}  // namespace

// Page 1..kHowToPlayPages, with the buttons to page on and back.
void OpenHowToPlayWindow(const WindowRequest& request) {
    const int page = std::clamp(request.Page, 1, kHowToPlayPages);
    int32_t buttons = kCommandClose;
    if (page > 1) buttons |= kCommandPreviousPage;
    if (page < kHowToPlayPages) buttons |= kCommandNextPage;
    BuildWindow(0, 605, 480, TitlePicture::HowToPlay, buttons, 480 - 75, kHelpTitleY);
    Shell().HowToPlayPage = page;
    Shell().WindowPicture.CreateFromFile(
        base::DataFile("images/misc/howplay" + std::to_string(page) + ".bmp"));
    PictureAt(Shell().WindowPicture, 48, 86);
    ShowKeyed(0, WindowKey::HowToPlay, "How to play.");
}

void HowToPlayCommand(int32_t command) {
    if (command == kCommandNextPage || command == kCommandPreviousPage) {
        CloseWindow(0);
        OpenWindow(WindowKey::HowToPlay,
                   WindowRequest::OfPage(Shell().HowToPlayPage + (command == kCommandNextPage ? 1 : -1)));
        return;
    }
    if (command != kCommandClose) return;
    CloseWindow(0);
    if (InGame) ResumePlay();
}

void OpenCreditsWindow(const WindowRequest&) {
    BuildWindow(0, 440, 420, TitlePicture::Credits, kCommandOk);
    for (const auto& [role, y] : std::initializer_list<std::pair<const char*, int>>{{"Game design", 100},
                                                                                    {"Programming", 120},
                                                                                    {"Graphics", 150},
                                                                                    {"Music", 180},
                                                                                    {"Quality check", 210},
                                                                                    {"and testing", 230}}) {
        RightAligned(role, 200, y);
    }
    Lines(220, {{"Ilse Vandermeer", 100},
                {"Tomas Rautio", 150},
                {"Pekka Lindqvist", 180},
                {"Aino Marttila", 210},
                {"Jonas Falk", 230},
                {"Saga Holm", 250},
                {"Eero Vanhala", 270},
                {"Linnea Berg", 290}});
    ShowKeyed(0, WindowKey::Credits, "Credits.");
}

void CreditsCommand(int32_t) { CloseWindow(0); }
