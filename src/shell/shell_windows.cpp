/*
 * Builds and shows the game's dialog windows and works out the scores they show. Each Open
 * function sets up a centred window in a dialog slot through Build, then draws its text, pictures
 * and controls, mostly in slot 0. Most of them end with ShowKeyed, which names the window in
 * CurrentDialog, clears DialogCommand and turns on the button timer and the form. The suspension
 * and connecting windows are only shown, so they leave that state alone. LevelMaximum and
 * AddTimeBonus read the puzzle's counts, and AddTimeBonus also adds its bonus to the puzzle's
 * score.
 */
#include "shell/shell_windows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "audio/audio.h"
#include "engine/game_math.h"
#include "engine/game_type.h"
#include "engine/puzzle.h"
#include "halloffame/local_hof.h"
#include "platform/paths.h"
#include "render/dialog_kinds.h"
#include "render/dialog_window.h"
#include "render/display.h"
#include "render/fonts.h"
#include "render/form_pictures.h"
#include "shell/form_timers.h"
#include "shell/frm_start.h"
#include "shell/settings.h"

namespace {

// Title heights; the how-to-play window draws its title higher so its tall picture fits.
constexpr int kTitleY = 55;
constexpr int kHelpTitleY = 46;

// Characters a hall-of-fame name may hold (Windows-1252).
constexpr const char* kNameCharacters =
    "qwertyuiop\xE5"
    "asdfghjkl\xF6\xE4zxcvbnmQWERTYUIOP\xC5"
    "ASDFGHJKL\xD6\xC4ZXCVBNM0123456789-. \xE9\xE8\xFC&";

// std::nearbyint follows the current rounding mode, which by default rounds halves to even, so
// 84.5 becomes 84.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

// The common start: a centred window, its title and buttons.
void Build(int slot, int width, int height, int title, int32_t buttons, int buttonsY, int titleY = kTitleY) {
    CreateCentredDialogWindow(slot, width, height);
    if (title > 0) DrawDialogTitle(slot, title, titleY);
    if (buttons != 0) AddButtons(slot, buttonsY, buttons);
}

// Puts the button row 80 pixels above the bottom edge, so a window 320 high gets its buttons at
// 240.
void Build(int slot, int width, int height, int title, int32_t buttons) {
    Build(slot, width, height, title, buttons, height - 80);
}

// Every keyed window gets the same steps: DialogCommand starts at 0 for the window that was just
// shown, and the button timer is enabled along with the form.
void ShowKeyed(int slot, const char* key) {
    ShowDialogWindow(slot, true);
    CurrentDialog = key;
    DialogCommand = 0;
    Timers().tmrForm_Buttons.SetEnabled(true);
    Form().Enabled = true;
}

// These helpers draw only into slot 0. RightAligned subtracts the measured width, so text 60
// pixels wide that ends at 240 starts at 180.
void Text(const std::string& text, int x, int y) { DrawDialogText(0, text, x, y); }
void Centred(const std::string& text, int y) { DrawDialogTextCentred(0, text, y); }
void RightAligned(const std::string& text, int right, int y) { Text(text, right - MeasureText(text, 0), y); }

// Label right-aligned to 240, value at 270: the summary tables.
void SummaryLine(const std::string& label, const std::string& value, int y) {
    RightAligned(label, 240, y);
    Text(value, 270, y);
}

// Draws each text at the same x, at its own y.
void Lines(int x, std::initializer_list<std::pair<const char*, int>> lines) {
    for (const auto& [text, y] : lines) Text(text, x, y);
}

// Copies the picture into slot 0's window bitmap.
void PictureAt(const cBitmap& picture, int x, int y) {
    picture.RenderBitmap(WindowBitmaps[0].hDC(), x, y, platform::Rop::Copy);
}

}  // namespace

// Each bonus counted in BonusState[0] is worth 90 and each word is worth 10, so 2 bonuses and 15
// words give 180 + 150 = 330.
int32_t LevelMaximum() { return Puzzle.BonusState[0] * 90 + Puzzle.WordCount * 10; }

// Gives 5 points for each second left, so 1 minute 30 seconds gives 90 × 5 = 450. The bonus is
// added to Puzzle.Score and also returned for display.
int32_t AddTimeBonus() {
    // Negative minutes are raised to 0 in the puzzle itself, so they cannot take points away.
    Puzzle.TimeMinutes = std::max(Puzzle.TimeMinutes, 0);
    const int32_t bonus = (Puzzle.TimeMinutes * 60 + Puzzle.TimeSeconds) * 5;
    Puzzle.Score += bonus;
    return bonus;
}

// Slot 2 has no title and no buttons. It is shown without ShowKeyed, so CurrentDialog and the
// button timer stay as they were.
void OpenSuspensionWindow() {
    Build(2, 320, 156, 0, 0);
    DrawDialogTextCentred(2, "GAME PAUSED", 62);
    ShowDialogWindow(2, true);
}

void OpenGamePausedWindow() {
    Build(0, 320, 200, 0, kCommandOk);
    Centred("GAME PAUSED", 60);
    ShowKeyed(0, "game paused");
}

void OpenSaveGameWindow() {
    Build(0, 440, 250, 2, kCommandCancel | kCommandLeaveGame);
    Centred("Do you want to leave the game?", 90);
    Centred("(Your game will be saved.)", 120);
    ShowKeyed(0, "save game?");
}

// The page is held to 1..kHowToPlayPages. Previous appears only after page 1 and Next only before
// the last page, so page 1 gets Close and Next.
void OpenHowToPlayWindow(int page) {
    page = std::clamp(page, 1, kHowToPlayPages);
    int32_t buttons = kCommandClose;
    if (page > 1) buttons |= kCommandPreviousPage;
    if (page < kHowToPlayPages) buttons |= kCommandNextPage;
    Build(0, 605, 480, 9, buttons, 480 - 75, kHelpTitleY);
    // The page is kept so the page buttons can step from it.
    HowToPlayPage = page;
    DialogPicture.CreateFromFile(platform::DataFile("images/misc/howplay" + std::to_string(page) + ".bmp"));
    PictureAt(DialogPicture, 48, 86);
    ShowKeyed(0, "how to play");
}

// The button row sits at 420. The clear-hall-of-fame button goes on a second row at 365.
void OpenOptionsWindow() {
    Build(0, 440, 500, 8, kCommandCancel | kCommandOk);
    AddButtons2(0, 500 - 135, kCommandClearHallOfFame);
    Centred("Sound FX Volume", 100);
    AddSlider(0, 80, 135);
    Centred("Music Volume", 170);
    AddSlider(0, 80, 205);
    if (IsSet(Audio.AudioAvailable)) {
        // The slider index follows the order of the AddSlider calls: 0 is sound and 1 is music.
        const std::array<int32_t, 2> volumes{Settings.SoundVolume, Settings.MusicVolume};
        for (std::size_t i = 0; i < volumes.size(); ++i) {
            SliderEntry& slider = Sliders[0][i];
            slider.Value = static_cast<float>(volumes[i]);
            // The knob's offset counts from value 1, so a volume of 90 puts it 89 × PixelsPerUnit
            // from the left.
            slider.KnobOffset = (slider.Value - 1) * slider.PixelsPerUnit;
            DrawSliderKnob(0, static_cast<int>(i), false);
        }
        // Records the music state as it was when the window opened.
        Audio.OptionsMusicEnabled = Audio.MusicEnabled;
    } else {
        // Without sound the sliders are drawn but do not react.
        Sliders[0][0].InUse = kFalse;
        Sliders[0][1].InUse = kFalse;
    }
    AddCheckBox(0, 100, 250, 130);
    // The check boxes are indexed 0, 1 and 2 in the order they are added.
    SetCheckBox(0, 0, Settings.FullScreen, false);
    Text("Full Screen", 135, 247);
    AddCheckBox(0, 100, 285, 137);
    SetCheckBox(0, 1, Settings.ShowHints, false);
    Text("Show Hints", 135, 282);
    AddCheckBox(0, 100, 320, 253);
    SetCheckBox(0, 2, Settings.InternetAlwaysConnected, false);
    Text("Internet Always Connected", 135, 317);
    // Drawn but inert where the player cannot switch the display.
    if (!Display.GameModeAvailable) CheckBoxes[0][0].InUse = kFalse;
    ShowKeyed(0, "options");
}

// The roles are right-aligned to 200 and the names start at 220. A name is matched to its role by
// the y it shares.
void OpenCreditsWindow() {
    Build(0, 440, 420, 7, kCommandOk);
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
    ShowKeyed(0, "credits");
}

void OpenLevelCompletedWindow() {
    const bool timed = Puzzle.GameType == kTimedGame;
    // A timed game needs 50 more pixels for its extra summary lines.
    Build(0, 470, timed ? 370 : 320, 10, kCommandOk);
    const std::string first = "You have completed level " + std::to_string(Puzzle.Level) + ".";
    // The line is centred on the window's 470 width and then moved 10 pixels left.
    Text(first, Round((470 - MeasureText(first, 0)) / 2.0) - 10, 100);
    const std::string levelScore = std::to_string(Puzzle.LevelScore) + " / " + std::to_string(LevelMaximum());
    if (timed) {
        // The bonus goes into Puzzle.Score before the total is drawn, so the total already
        // includes it. The level score shown adds the bonus without changing Puzzle.LevelScore.
        const int32_t bonus = AddTimeBonus();
        SummaryLine("Word Score", levelScore, 145);
        SummaryLine("Time Left Bonus", std::to_string(bonus), 170);
        SummaryLine("Level Score", std::to_string(Puzzle.LevelScore + bonus), 195);
        SummaryLine("Your Total Score", std::to_string(Puzzle.Score), 235);
    } else {
        SummaryLine("Level Score", levelScore, 145);
        SummaryLine("Your Total Score", std::to_string(Puzzle.Score), 185);
    }
    ShowKeyed(0, "level completed");
}

void OpenSingleGameCompletedWindow() {
    Build(0, 480, 300, 12, kCommandOk);
    Centred("You have completed the crossword!", 100);
    Centred("Your Total Score", 140);
    // Shows the score against the most that LevelMaximum allows.
    Centred(std::to_string(Puzzle.Score) + " / " + std::to_string(LevelMaximum()), 170);
    ShowKeyed(0, "single game completed");
}

void OpenFinalWindow() {
    Build(0, 633, 396, 6, kCommandOk);
    // The final picture is copied from imgFinal. In a timed game the time bonus is added before
    // the score is drawn.
    DialogPicture.CreateFromPicture(imgFinal.hDC());
    PictureAt(DialogPicture, 40, 110);
    Centred("You have completed all", 90);
    Centred("100 levels in the game!", 112);
    if (Puzzle.GameType == kTimedGame) AddTimeBonus();
    DrawDialogTextCentred(0, std::to_string(Puzzle.Score), 228, 2);
    ShowKeyed(0, "final");
}

// This window has no buttons and is not keyed, so it takes no commands while it shows.
void OpenConnectingWindow() {
    Build(0, 440, 226, 5, 0);
    Centred("Connecting to Korvanes", 110);
    Centred("Hall of Fame Internet Server...", 130);
    ShowDialogWindow(0, true);
}

void OpenInternetErrorWindow() {
    Build(0, 600, 330, 13, kCommandOk);
    Lines(60, {{"Unable to communicate with Korvanes Hall of Fame", 90},
               {"Internet Server. An active internet connection is required to get", 110},
               {"the Hall of Fame from Internet. If you use a firewall or", 130},
               {"proxy server, you may need to configure it to allow", 150},
               {"Korvane access to Internet.", 170},
               {"Only local Hall of Fame is available.", 200}});
    ShowKeyed(0, "error");
}

void OpenSaveFailedWindow() {
    Build(0, 560, 300, 13, kCommandOk);
    Lines(60, {{"Korvane could not save your game, so it cannot be", 90},
               {"continued later.", 110},
               {"Please check that your data folder", 140},
               {"(~/.local/share/korvane) can be written to and that", 160},
               {"the disk is not full.", 180}});
    ShowKeyed(0, "save failed");
}

// Start is the only button, so this window can only go forward.
void OpenStartNewGameWindow() {
    Build(0, 520, 330, 3, kCommandStart);
    Lines(70, {{"You are about to begin the first level of 100", 90},
               {"levels in the game. Every level consists of one", 110},
               {"unique crossword, which you should try to", 130},
               {"solve with as few word moves as possible.", 150},
               {"The first 10 levels will guide you through the", 180},
               {"game rules and the different game elements.", 200}});
    ShowKeyed(0, "start new game");
}

void OpenContinueGameWindow() {
    const bool single = Puzzle.GameType == kSingleGame;
    const int width = 480;
    // The single-game summary has one line more, so its window is 24 pixels taller.
    Build(0, width, single ? 380 : 356, 3, kCommandContinue | kCommandNewGame);
    Text("Would you like to start a new game or", 80, 100);
    Text("continue your last game?", 80, 120);
    Centred("Game data for saved game:", 165);
    auto line = [&](const std::string& text, int y) {
        // Centres each line on the 480 width and then moves it 5 pixels left.
        Text(text, Round((width - MeasureText(text, 0)) / 2.0) - 5, y);
    };
    if (single) {
        line("Single Game", 195);
        // The size is shown as columns × rows.
        line("Size  " + std::to_string(Puzzle.GridColumns) + " x " + std::to_string(Puzzle.GridRows), 220);
        line("Score  " + std::to_string(Puzzle.Score), 245);
    } else {
        line("Level  " + std::to_string(Puzzle.Level), 195);
        line("Score  " + std::to_string(Puzzle.Score), 220);
    }
    ShowKeyed(0, "start new game?");
}

void OpenSingleGameWindow() {
    Build(0, 470, 466, 11, kCommandCancel | kCommandStart);
    Centred("Customize your own crossword.", 90);
    Lines(65, {{"Rows in crossword  (3 - 15)", 134},
               {"Columns in crossword  (3 - 15)", 174},
               {"Minimum word length  (2 - 12)", 214},
               {"Maximum word length  (2 - 12)", 254},
               {"Number of bonus words  (0 - 6)", 294},
               {"Number of help letters  (0 - 4)", 334}});
    const SingleGameDefaults& d = Settings.SingleDefaults;
    // The value order matches the labels above. The fields sit at y 130 + 40 × i, from 130 to 330,
    // and take digits only. Their lengths are two digits for the ranges up to 15 and up to 12, and
    // one digit for bonus words (0..6) and help letters (0..4). Only the first field starts
    // focused.
    const std::array<int32_t, 6> values{d.Rows, d.Columns, d.Minimum, d.Maximum, d.Bonus, d.Help};
    const std::array<int, 6> lengths{2, 2, 2, 2, 1, 1};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int field = AddTextField(0, 0, 351, 130 + 40 * static_cast<int>(i), "0123456789", lengths[i]);
        TextFields[0][static_cast<std::size_t>(field)].Focused = ToFlag(i == 0);
        std::string text = std::to_string(values[i]);
        SetTextFieldText(0, field, text, false);
    }
    ShowKeyed(0, "single game");
}

void OpenHallOfFameNameWindow() {
    Build(0, 480, 350, 5, kCommandOk | kCommandCancel);
    Text("Please enter your name for the Hall of Fame.", 60, 100);
    Text("Your name:", 100, 150);
    // The field holds kHofNameMaxLength (20) characters, which is the length the loaded default
    // name is cut to. Only the characters in kNameCharacters can be typed, and the field starts
    // with the saved default name.
    const int field = AddTextField(0, 1, 205, 150, kNameCharacters, static_cast<int>(kHofNameMaxLength));
    TextFields[0][static_cast<std::size_t>(field)].Focused = kTrue;
    std::string name = Settings.DefaultHofName;
    SetTextFieldText(0, field, name, false);
    AddCheckBox(0, 58, 203, 372);
    // The check box starts from the stored upload choice.
    SetCheckBox(0, 0, Settings.UploadResult, false);
    Text("Upload result to the Internet Hall of Fame.", 95, 200);
    Text("(This requires an active Internet connection.)", 72, 225);
    ShowKeyed(0, "hall of fame");
}

void OpenHofSuccessWindow() {
    Build(0, 460, 260, 5, kCommandOk);
    Text("Your result has been successfully uploaded", 60, 100);
    Text("to the Internet Hall of Fame.", 60, 120);
    ShowKeyed(0, "hof success");
}

void OpenHofErrorWindow() {
    // Try Again and Cancel let the player retry the upload or give it up.
    Build(0, 600, 330, 13, kCommandTryAgain | kCommandCancel);
    Lines(60, {{"Unable to communicate with Korvanes Hall of Fame", 90},
               {"Internet Server. An active Internet connection is required to", 110},
               {"upload Hall of Fame results to Internet. If you use a firewall", 130},
               {"or proxy server, you may need to configure it to allow", 150},
               {"Korvane access to Internet.", 170},
               {"Please, make the necessary changes and try again.", 200}});
    ShowKeyed(0, "hof error");
}

void OpenHofClearWindow() {
    // This window uses slot 1, so it draws with DrawDialogText(1, …) directly, because the Text
    // helpers draw only into slot 0.
    Build(1, 420, 260, 5, kCommandYes | kCommandNo);
    DrawDialogText(1, "Are you sure you want to clear all", 60, 100);
    DrawDialogText(1, "local Hall of Fame results?", 60, 123);
    ShowKeyed(1, "hof clear");
}
