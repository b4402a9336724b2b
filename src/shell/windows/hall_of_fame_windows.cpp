#include "shell/windows/hall_of_fame_windows.h"

#include <string>

#include "dialogs/dialog_window.h"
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

namespace {

void EndAfterHallOfFame() { BackToMenu(Puzzle.Level == kLevelCount); }

}  // namespace

bool TakeTypedHofName() {
    std::string text = TextFields[0][0].Text;
    if (!text.empty() && text.back() == '|') text.pop_back();
    const std::string name = Trim(text);
    if (name.empty()) {
        TextFields[0][0].Focused = kTrue;
        std::string empty;
        SetTextFieldText(0, 0, empty, true);
        return false;
    }
    HallOfFame.HallOfFameName = name;
    Settings.DefaultHofName = name;
    return true;
}

void OpenHallOfFameNameWindow() {
    BuildWindow(0, 480, 350, TitlePicture::HallOfFameTitle, kCommandOk | kCommandCancel);
    Text("Please enter your name for the Hall of Fame.", 60, 100);
    Text("Your name:", 100, 150);
    const int field = AddTextField(0, 1, 205, 150, kHofNameCharacters, static_cast<int>(kHofNameMaxLength));
    TextFields[0][static_cast<std::size_t>(field)].Focused = kTrue;
    std::string name = Settings.DefaultHofName;
    SetTextFieldText(0, field, name, false);
    AddCheckBox(0, 58, 203, 372);
    SetCheckBox(0, 0, Settings.UploadResult, false);
    Text("Upload result to the Internet Hall of Fame.", 95, 200);
    Text("(This requires an active Internet connection.)", 72, 225);
    ShowKeyed(0, WindowKey::HallOfFameName);
}

void HallOfFameNameCommand(int32_t command) {
    const bool cancel = command == kCommandCancel;
    if (!(UploadPending && !cancel)) {
        if (cancel) {
            CloseDialogWindow(0);
        } else {
            if (!TakeTypedHofName()) {
                DialogCommand = 0;
                return;
            }
            CloseDialogWindow(0);
            InsertIntoHallOfFame(Puzzle.GameType, Puzzle.Level, Puzzle.Score);
            SaveHallOfFame();
        }
        Settings.UploadResult = IsSet(CheckBoxes[0][0].Checked);
        SleepMs(300);
        if ((cancel || !Settings.UploadResult) && !UploadPending) {
            EndAfterHallOfFame();
            return;
        }
    }
    DialogCommand = 0;
    const bool uploaded = UploadResultBehindConnectingWindow();
    SleepMs(300);
    UploadPending = false;
    DialogCommand = 0;
    if (uploaded) {
        OpenHofSuccessWindow();
    } else {
        OpenHofErrorWindow();
    }
}

void OpenHofSuccessWindow() {
    BuildWindow(0, 460, 260, TitlePicture::HallOfFameTitle, kCommandOk);
    Text("Your result has been successfully uploaded", 60, 100);
    Text("to the Internet Hall of Fame.", 60, 120);
    ShowKeyed(0, WindowKey::HofSuccess);
}

void HofSuccessCommand(int32_t) {
    CloseDialogWindow(0);
    DialogCommand = 0;
    EndAfterHallOfFame();
}

void OpenHofErrorWindow() {
    // Over the finished game's screen: its score stays in sight.
    BuildWindowBelowHeader(0, 600, 330, TitlePicture::Oops, kCommandTryAgain | kCommandCancel);
    Lines(60, {{"Unable to communicate with Korvane's Hall of Fame", 90},
               {"Internet Server. An active Internet connection is required to", 110},
               {"upload Hall of Fame results to the Internet. If you use a firewall", 130},
               {"or proxy server, you may need to configure it to allow", 150},
               {"Korvane access to the Internet.", 170},
               {"Please, make the necessary changes and try again.", 200}});
    ShowKeyed(0, WindowKey::HofError);
}

void HofErrorCommand(int32_t command) {
    if (command == kCommandCancel) {
        HofSuccessCommand(command);
        return;
    }
    DialogCommand = 0;
    CloseDialogWindow(0);
    UploadPending = true;
    CurrentDialog = WindowKey::HallOfFameName;
}

void OpenInternetErrorWindow() {
    BuildWindow(0, 600, 330, TitlePicture::Oops, kCommandOk);
    Lines(60, {{"Unable to communicate with Korvane's Hall of Fame", 90},
               {"Internet Server. An active Internet connection is required to get", 110},
               {"the Hall of Fame from the Internet. If you use a firewall or", 130},
               {"proxy server, you may need to configure it to allow", 150},
               {"Korvane access to the Internet.", 170},
               {"Only local Hall of Fame is available.", 200}});
    ShowKeyed(0, WindowKey::InternetError);
}

// The hall-of-fame screen's local tab is selected again after the Internet tables failed.
void InternetErrorCommand(int32_t) {
    CloseDialogWindow(0);
    DialogCommand = 0;
    SelectLocalHallOfFameTab();
}
