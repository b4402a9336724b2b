/*
 * Builds the how-to-play pages and the credits in dialog slot 0 and handles their commands. Each
 * page is a fresh window. Paging closes the current one and opens the neighbouring page, using the
 * page number that OpenHowToPlayWindow stored in the shell state. Closing either page resumes play
 * when a game is in progress.
 */
#include "shell/windows/help_windows.h"

#include <algorithm>
#include <string>

#include "base/paths.h"
#include "dialogs/dialog_window.h"
#include "session/screen_state.h"
#include "shell/screen_returns.h"
#include "shell/shell_state.h"
#include "shell/windows/window_building.h"

namespace {

constexpr int kHelpTitleY = 46;

}  // namespace

void OpenHowToPlayWindow(int page) {
    // Out-of-range pages are clamped: page 0 opens page 1, and page 6 opens page 5.
    page = std::clamp(page, 1, kHowToPlayPages);
    int32_t buttons = kCommandClose;
    // Page 1 offers Close and Next, page 5 offers Close and Previous, and the middle pages offer
    // all three.
    if (page > 1) buttons |= kCommandPreviousPage;
    if (page < kHowToPlayPages) buttons |= kCommandNextPage;
    // The buttons sit at y 405 rather than the default height - 80 = 400.
    BuildWindow(0, 605, 480, TitlePicture::HowToPlay, buttons, 480 - 75, kHelpTitleY);
    Shell().HowToPlayPage = page;
    Shell().DialogPicture.CreateFromFile(
        base::DataFile("images/misc/howplay" + std::to_string(page) + ".bmp"));
    PictureAt(Shell().DialogPicture, 48, 86);
    ShowKeyed(0, WindowKey::HowToPlay);
}

void HowToPlayCommand(int32_t command) {
    if (command == kCommandNextPage || command == kCommandPreviousPage) {
        CloseDialogWindow(0);
        DialogCommand = 0;
        OpenHowToPlayWindow(Shell().HowToPlayPage + (command == kCommandNextPage ? 1 : -1));
        return;
    }
    DialogCommand = 0;
    // Any other command leaves the page open.
    if (command != kCommandClose) return;
    CloseDialogWindow(0);
    if (InGame) ResumePlay();
}

void OpenCreditsWindow() {
    BuildWindow(0, 440, 420, TitlePicture::Credits, kCommandOk);
    // Roles are right-aligned to end at x 200, and the names start at x 220. Each name is paired
    // with its role by sharing its y.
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
    ShowKeyed(0, WindowKey::Credits);
}

void CreditsCommand(int32_t) {
    CloseDialogWindow(0);
    DialogCommand = 0;
}
