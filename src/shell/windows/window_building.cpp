/*
 * Provides the building blocks shared by the window builders. BuildWindow and
 * BuildWindowBelowHeader create a dialog in a slot with its title picture and buttons. Helpers
 * draw text and pictures, and ShowKeyed reveals the window and makes it current. A builder calls
 * one of the two builders first, draws its content, and ends with ShowKeyed. ShowKeyed announces
 * an opening text looked up from the window's key, stores the key in CurrentDialog, clears
 * DialogCommand and enables the form's button timer. Text, Centred, RightAligned, SummaryLine,
 * Lines and PictureAt all draw into slot 0, whatever slot was built.
 */
#include "shell/windows/window_building.h"

#include <string>

#include "audio/announcement_texts.h"
#include "audio/speech.h"
#include "dialogs/dialog_focus.h"
#include "dialogs/dialog_window.h"
#include "engine/game_math.h"
#include "platform/window.h"
#include "render/fonts.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/keyboard_focus.h"
#include "shell/shell_state.h"

void BuildWindow(int slot, int width, int height, TitlePicture title, int32_t buttons, int buttonsY,
                 int titleY) {
    CreateCentredDialogWindow(slot, width, height);
    DrawDialogTitle(slot, title, titleY);
    // A buttons value of 0 adds no buttons at all.
    if (buttons != 0) AddButtons(slot, buttonsY, buttons);
}

void BuildWindow(int slot, int width, int height, TitlePicture title, int32_t buttons) {
    // By default the buttons sit 80 pixels above the bottom, so a 330-high window has them at y
    // 250.
    BuildWindow(slot, width, height, title, buttons, height - 80);
}

namespace {

// What a window says as it opens: its title and what it asks.
std::string OpeningText(WindowKey key) {
    switch (key) {
        case WindowKey::LevelCompleted:
            return LevelSolvedText(Puzzle.Level, Puzzle.Score) + ". Continue.";
        case WindowKey::SingleGameCompleted:
            return "crossword solved, score " + std::to_string(Puzzle.Score) + ".";
        case WindowKey::SingleGame:
            return "Single game: choose rows, columns, word lengths, bonus words and help letters, or type a "
                   "puzzle code.";
        case WindowKey::ContinueGame:
            return "Continue the saved game, or start a new game?";
        case WindowKey::StartNewGame:
            return "Start a new game.";
        case WindowKey::LeaveGame:
            return "Leave game: save the game?";
        case WindowKey::SaveFailed:
            return "Error: the game could not be saved.";
        case WindowKey::Final:
            return "All levels solved, score " + std::to_string(Puzzle.Score) + ".";
        case WindowKey::HallOfFameName:
            return "Hall of fame: type your name.";
        case WindowKey::HofSuccess:
            return "Result sent to the Internet hall of fame.";
        case WindowKey::HofError:
        case WindowKey::InternetError:
            return "Error: the Internet hall of fame could not be reached.";
        case WindowKey::Options:
            return "Options.";
        case WindowKey::HofClear:
            return "Clear the local hall of fame? Yes or No.";
        case WindowKey::HowToPlay:
            return "How to play.";
        case WindowKey::GamePaused:
            return "Game paused.";
        case WindowKey::Credits:
            return "Credits.";
        case WindowKey::Statistics:
            return "Statistics.";
        case WindowKey::Notice:
            // The notice's text is the queue's front entry, the message on screen, or just
            // "Message: " when the queue is empty.
            return "Message: " + (Shell().Notices.empty() ? std::string() : Shell().Notices.front());
        case WindowKey::DailyCompleted:
            return std::string(Game().Identity.Practice ? "practice " : "") +
                   "daily crossword solved, score " + std::to_string(Puzzle.Score) + ".";
        case WindowKey::DailyUpload:
            return "Daily table: type your name to send your result.";
        case WindowKey::DailyTable:
            return "The day's Internet table.";
        case WindowKey::DailyRefused:
            return "Error: the day's Internet table: " + Shell().DailyRefusal;
        case WindowKey::None:
            break;
    }
    // WindowKey::None yields an empty opening text.
    return "";
}

}  // namespace

void BuildWindowBelowHeader(int slot, int width, int height, TitlePicture title, int32_t buttons) {
    constexpr int kBelowLevelHeader = 150;
    // The window is centred only horizontally on the game window. Its top is fixed at y 150, below
    // the level header, rather than centred vertically as in BuildWindow.
    int x = RoundHalfEven((platform::Window::kWidth - width) / 2.0);
    int y = kBelowLevelHeader;
    CreateDialogWindow(slot, width, height, false, x, y);
    DrawDialogTitle(slot, title, kTitleY);
    if (buttons != 0) AddButtons(slot, height - 80, buttons);
}

// A negative defaultKind leaves the window without a default focus.
void ShowKeyed(int slot, WindowKey key, int defaultKind) {
    // Keyboard focus leaves the screen behind before the window is shown.
    KeyboardFocusBehindWindow();
    ShowDialogWindow(slot, true);
    if (defaultKind >= 0) DialogFocusShowOn(slot, defaultKind);
    // The announcement comes from the key's table, not from the text drawn in the window.
    Announce(OpeningText(key));
    CurrentDialog = key;
    // A command left over from an earlier window is cleared, so it cannot act on this one.
    DialogCommand = 0;
    Timers().tmrForm_Buttons.SetEnabled(true);
    FormEnabled = true;
}

void Text(const std::string& text, int x, int y) { DrawDialogText(0, text, x, y); }
void Centred(const std::string& text, int y) { DrawDialogTextCentred(0, text, y); }
// A 90-pixel text with right edge 240 starts at x 150.
void RightAligned(const std::string& text, int right, int y) { Text(text, right - MeasureText(text, 0), y); }

// The label ends at x 240 and the value starts at 270, leaving a 30-pixel gap between the columns.
void SummaryLine(const std::string& label, const std::string& value, int y) {
    RightAligned(label, 240, y);
    Text(value, 270, y);
}

void Lines(int x, std::initializer_list<std::pair<const char*, int>> lines) {
    for (const auto& [text, y] : lines) Text(text, x, y);
}

void PictureAt(const cBitmap& picture, int x, int y) {
    // The picture is copied unblended into slot 0's bitmap.
    picture.RenderBitmap(WindowBitmaps[0].hDC(), x, y, platform::Rop::Copy);
}
