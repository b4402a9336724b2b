// The hall of fame's windows: the name for a result, its upload's outcome, the Internet tables that could
// not be fetched, and the window shown while the Internet server is asked.
#include "shell/windows/hall_of_fame_windows.h"

#include <string>

#include "engine/levels.h"
#include "engine/local_hof.h"
#include "engine/text_trim.h"
#include "session/game_session.h"
#include "session/timing.h"
#include "shell/internet_exchange.h"
#include "shell/screen_returns.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/windows/window_building.h"
#include "window_kit/window_slots.h"

namespace {

constexpr const char* kUnreachableText = "Error: the Internet hall of fame could not be reached.";

// The flag passed to BackToMenu is true only when the puzzle stands at the last level, that is,
// when Puzzle.Level equals kLevelCount.
void EndAfterHallOfFame() { BackToMenu(Puzzle.Level == kLevelCount); }

// Both the first upload and each retry from the error window go through here.
void UploadAndTellTheOutcome() {
    // The upload runs while the connecting window is up. Its outcome alone picks the success
    // window or the error window that follows, after a 300 ms pause.
    const bool uploaded = UploadResultBehindConnectingWindow();
    SleepMs(300);
    OpenWindow(uploaded ? WindowKey::HofSuccess : WindowKey::HofError);
}

}  // namespace

bool TakeTypedHofName() {
    std::string text = TextFields[0][0].Text;
    // A single trailing '|' is dropped before trimming, so a field holding only "|" or "  |"
    // counts as empty.
    if (!text.empty() && text.back() == '|') text.pop_back();
    const std::string name = Trim(text);
    if (name.empty()) {
        // An empty name keeps the form open with the focus in the field.
        TextFields[0][0].Focused = kTrue;
        // Clearing the field also removes any spaces that made the name empty, so the player
        // starts again from nothing.
        std::string empty;
        SetTextFieldText(0, 0, empty, true);
        return false;
    }
    // The name is stored as the default too, so the next name window opens prefilled with it.
    HallOfFame.HallOfFameName = name;
    Settings.DefaultHofName = name;
    return true;
}

void OpenHallOfFameNameWindow(const WindowRequest&) {
    BuildWindow(0, 480, 350, TitlePicture::HallOfFameTitle, kCommandOk | kCommandCancel);
    Text("Please enter your name for the Hall of Fame.", 60, 100);
    Text("Your name:", 100, 150);
    // Input is limited to kHofNameCharacters and kHofNameMaxLength.
    const int field = AddTextField(0, 1, 205, 150, kHofNameCharacters, static_cast<int>(kHofNameMaxLength));
    TextFields[0][static_cast<std::size_t>(field)].Focused = kTrue;
    std::string name = Settings.DefaultHofName;
    SetTextFieldText(0, field, name, false);
    AddCheckBox(0, 58, 203, 372);
    SetCheckBox(0, 0, Settings.UploadResult, false);
    Text("Upload result to the Internet Hall of Fame.", 95, 200);
    Text("(This requires an active Internet connection.)", 72, 225);
    ShowKeyed(0, WindowKey::HallOfFameName, "Hall of fame: type your name.");
}

// On OK with an empty name the window stays open and nothing else happens, not even storing the
// check box. On OK with a name, the result enters the local table and is saved before any upload.
void HallOfFameNameCommand(int32_t command) {
    const bool cancel = command == kCommandCancel;
    if (cancel) {
        CloseWindow(0);
    } else {
        if (!TakeTypedHofName()) return;
        CloseWindow(0);
        InsertIntoHallOfFame(HallOfFame, Puzzle.GameType, Puzzle.Level, Puzzle.Score);
        SaveHallOfFame(HallOfFame);
    }
    // The box is read after CloseWindow(0) on both paths, so even Cancel keeps the player's choice
    // for the next time.
    Settings.UploadResult = IsSet(CheckBoxes[0][0].Checked);
    SleepMs(300);
    // Cancel never uploads, even with the box ticked. Only an accepted name with the box ticked
    // goes on to the upload.
    if (cancel || !Settings.UploadResult) {
        EndAfterHallOfFame();
        return;
    }
    UploadAndTellTheOutcome();
}

void OpenHofSuccessWindow(const WindowRequest&) {
    BuildWindow(0, 460, 260, TitlePicture::HallOfFameTitle, kCommandOk);
    Text("Your result has been successfully uploaded", 60, 100);
    Text("to the Internet Hall of Fame.", 60, 120);
    ShowKeyed(0, WindowKey::HofSuccess, "Result sent to the Internet hall of fame.");
}

void HofSuccessCommand(int32_t) {
    CloseWindow(0);
    EndAfterHallOfFame();
}

void OpenHofErrorWindow(const WindowRequest&) {
    // Over the finished game's screen: its score stays in sight.
    BuildWindowBelowHeader(0, 600, 330, TitlePicture::Oops, kCommandTryAgain | kCommandCancel);
    Lines(60, {{"Unable to communicate with Korvane's Hall of Fame", 90},
               {"Internet Server. An active Internet connection is required to", 110},
               {"upload Hall of Fame results to the Internet. If you use a firewall", 130},
               {"or proxy server, you may need to configure it to allow", 150},
               {"Korvane access to the Internet.", 170},
               {"Please, make the necessary changes and try again.", 200}});
    ShowKeyed(0, WindowKey::HofError, kUnreachableText);
}

// Cancel ends exactly as the success window's OK does: the window closes and the game goes back to
// the menu.
void HofErrorCommand(int32_t command) {
    if (command == kCommandCancel) {
        HofSuccessCommand(command);
        return;
    }
    // Try again: the same result, without the name window.
    CloseWindow(0);
    UploadAndTellTheOutcome();
}

void OpenInternetErrorWindow(const WindowRequest&) {
    BuildWindow(0, 600, 330, TitlePicture::Oops, kCommandOk);
    Lines(60, {{"Unable to communicate with Korvane's Hall of Fame", 90},
               {"Internet Server. An active Internet connection is required to get", 110},
               {"the Hall of Fame from the Internet. If you use a firewall or", 130},
               {"proxy server, you may need to configure it to allow", 150},
               {"Korvane access to the Internet.", 170},
               {"Only local Hall of Fame is available.", 200}});
    ShowKeyed(0, WindowKey::InternetError, kUnreachableText);
}

// The hall-of-fame screen's local tab is selected again after the Internet tables failed.
void InternetErrorCommand(int32_t) {
    // This window only closes itself and switches tabs; it does not return to the menu.
    CloseWindow(0);
    SelectLocalHallOfFameTab();
}

// No commands: its caller closes it.
void OpenConnectingWindow(const WindowRequest&) {
    // Buttons 0 means BuildWindow adds none.
    BuildWindow(0, 440, 226, TitlePicture::HallOfFameTitle, 0);
    Centred("Connecting to Korvane's", 110);
    Centred("Hall of Fame Internet Server...", 130);
    // ShowWindow is used rather than ShowKeyed, so no opening text is announced and CurrentDialog
    // is not set to this window.
    ShowWindow(0, true);
}
