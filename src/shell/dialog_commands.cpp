/*
 * Carries out what the player chose in the open dialog window. tmrForm_Buttons polls
 * DialogCommand, DialogCommand2 and UploadPending, and passes the CurrentDialog key with the
 * command to RunCommand. Its branches close the window and move on to the next level, a new game,
 * the menu, the hall of fame or back to play. Most branches clear DialogCommand so the next tick
 * idles. A few set CurrentDialog (and sometimes a command or UploadPending) so that the following
 * tick handles another window's step. ResumePlay redraws the board and restarts the game timers
 * held in DialogSavedTimers.
 */
#include "shell/dialog_commands.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "audio/audio.h"
#include "engine/game_type.h"
#include "engine/level_setup.h"
#include "engine/levels.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "engine/saved_games.h"
#include "engine/text_trim.h"
#include "halloffame/local_hof.h"
#include "platform/clock.h"
#include "play/word_moves.h"
#include "render/dialog_kinds.h"
#include "render/dialog_window.h"
#include "render/graphics.h"
#include "render/transitions.h"
#include "shell/form_timers.h"
#include "shell/frm_start.h"
#include "shell/internet_exchange.h"
#include "shell/screen_flow.h"
#include "shell/screen_state.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/shell_windows.h"
#include "shell/startup.h"

namespace {

void SleepMs(double ms) { platform::CurrentClock().SleepMs(ms); }

// A trailing '|' is dropped before parsing, and strtol reads only leading digits. For example
// "12|" gives 12, "12ab" gives 12, and "" or "ab" gives 0.
int32_t FieldNumber(int field) {
    std::string text = TextFields[0][static_cast<std::size_t>(field)].Text;
    if (!text.empty() && text.back() == '|') text.pop_back();
    return text.empty() ? 0 : static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// The custom crossword confirmed: the six fields, limited, become the level's parameters and the new
// defaults. Field 0 (labelled rows) gives the columns and field 1 the rows, as the defaults are kept.
void StartCustomCrossword() {
    SingleGameDefaults d{FieldNumber(0), FieldNumber(1), FieldNumber(2),
                         FieldNumber(3), FieldNumber(4), FieldNumber(5)};
    // Limiting comes before storing, so the saved defaults are always within range too.
    LimitSingleGame(d);
    Settings.SingleDefaults = d;
    CloseDialogWindow(0);
    Puzzle.GridColumns = d.Rows;
    Puzzle.GridRows = d.Columns;
    Puzzle.MinWordLength = d.Minimum;
    Puzzle.MaxWordLength = d.Maximum;
    Puzzle.BonusWords = d.Bonus;
    Puzzle.HelpLetters = d.Help;
    Puzzle.MaxAcrossWords = -1;
    Puzzle.MaxDownWords = -1;
    // Rnd() is below 1, so the truncation gives 0 or 1. For example 0.73 gives 1.46, which becomes
    // 1.
    Puzzle.FirstAcrossRow = static_cast<int32_t>(Rnd() * 2);
    Puzzle.FirstDownColumn = static_cast<int32_t>(Rnd() * 2);
    Puzzle.Score = 0;
    Start_New_Level();
}

// Offered only in a level-playing game type with a qualifying score of at least 1, and then only
// after more than 20 PlayClicks or on the last level.
bool OffersHallOfFame() {
    if (!PlaysLevels(Puzzle.GameType) || !QualifiesForHallOfFame(Puzzle.GameType, Puzzle.Score)) return false;
    if (Puzzle.Score < 1) return false;
    return PlayClicks > 20 || Puzzle.Level == kLevelCount;
}

void GoOnLeaving() {
    if (!OffersHallOfFame()) {
        BackToMenu(false);
        return;
    }
    SleepMs(200);
    OpenHallOfFameNameWindow();
    // Clearing UploadPending makes the name window's answer be read as a name, not as an upload
    // retry.
    UploadPending = false;
    DialogCommand = 0;
}

void LeaveGame(int32_t command) {
    CloseDialogWindow(0);
    // kCommandAfterFinal arrives from the "final" branch. Its save is made with kFalse, and a
    // failure is then not reported.
    const Flag valid = command == kCommandAfterFinal ? kFalse : kTrue;
    DialogCommand = 0;
    // The leaving player is told in the game's window when the game could not be saved, never silently.
    if (!SaveGame(valid) && valid == kTrue) {
        OpenSaveFailedWindow();
        return;
    }
    GoOnLeaving();
}

// The hall-of-fame screen follows only when the last level was reached; otherwise the menu.
void EndAfterHallOfFame() { BackToMenu(Puzzle.Level == kLevelCount); }

// This handles three cases: a cancelled window, a confirmed name, and an upload retry that the
// "hof error" branch set up through UploadPending. A retry skips the name handling and goes
// straight to the upload.
void HallOfFameName(int32_t command) {
    const bool cancel = command == kCommandCancel;
    if (!(UploadPending && !cancel)) {
        if (cancel) {
            CloseDialogWindow(0);
        } else {
            std::string text = TextFields[0][0].Text;
            if (!text.empty() && text.back() == '|') text.pop_back();
            const std::string name = Trim(text);
            if (name.empty()) {
                // An empty name keeps the form open with the focus in the field.
                TextFields[0][0].Focused = kTrue;
                std::string empty;
                SetTextFieldText(0, 0, empty, true);
                DialogCommand = 0;
                return;
            }
            HallOfFame.HallOfFameName = name;
            Settings.DefaultHofName = name;
            CloseDialogWindow(0);
            InsertIntoHallOfFame(Puzzle.GameType, Puzzle.Level, Puzzle.Score);
            SaveHallOfFame();
        }
        // The upload box is read on cancel as well, and its value is kept in the settings.
        Settings.UploadResult = IsSet(CheckBoxes[0][0].Checked);
        SleepMs(300);
        // Without a pending retry, cancelling or leaving the upload box unchecked ends the game
        // here.
        if ((cancel || !Settings.UploadResult) && !UploadPending) {
            EndAfterHallOfFame();
            return;
        }
    }
    DialogCommand = 0;
    // The answer opens "hof success" or "hof error", whose commands come back through RunCommand.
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

void Options(int32_t command) {
    // The clear button is checked first. Its confirmation opens over the options window, and "hof
    // clear" later closes only that layer and hands CurrentDialog back to "options".
    if (DialogCommand2 == kCommandClearHallOfFame) {
        DialogCommand2 = 0;
        OpenHofClearWindow();
        DialogCommand = 0;
        return;
    }
    // Any other command is only cleared, leaving the window open.
    if (command != kCommandCancel && command != kCommandOk) {
        DialogCommand = 0;
        return;
    }
    CloseDialogWindow(0);
    DialogCommand = 0;
    if (command == kCommandCancel) {
        if (IsSet(Audio.AudioAvailable)) {
            // Music the slider started for listening stops again; both volumes go back as they were.
            if (IsSet(Audio.OptionsMusicEnabled) && !IsSet(Audio.MusicEnabled)) {
                for (AudioHandle tune : {Audio.MusicIntro, Audio.MusicGame1, Audio.MusicGame2})
                    StopMusic(tune);
            }
            SetMusicVolume(Settings.MusicVolume - 1);
            SetSoundVolume(Settings.SoundVolume - 1);
        }
    } else {
        if (IsSet(Audio.AudioAvailable)) {
            Settings.SoundVolume = static_cast<int32_t>(Sliders[0][0].Value);
            Settings.MusicVolume = static_cast<int32_t>(Sliders[0][1].Value);
            // A music volume below 10 stops all four tunes, the completion tune included.
            // Otherwise, with options music on, the game music restarts from the first tune.
            if (Settings.MusicVolume < 10) {
                for (AudioHandle tune :
                     {Audio.MusicIntro, Audio.MusicGame1, Audio.MusicGame2, Audio.MusicComplete})
                    StopMusic(tune);
            } else if (IsSet(Audio.OptionsMusicEnabled)) {
                Audio.CurrentGameMusic = Audio.MusicGame1;
            }
        }
        Settings.ShowHints = IsSet(CheckBoxes[0][1].Checked);
        Settings.InternetAlwaysConnected = IsSet(CheckBoxes[0][2].Checked);
        ApplySettings();
        // Applied last, after the other settings. SwitchFullScreen does nothing when the choice is
        // unchanged or game mode is unavailable.
        SwitchFullScreen(IsSet(CheckBoxes[0][0].Checked));
    }
    if (InGame) ResumePlay();
}

void HowToPlay(int32_t command) {
    if (command == kCommandNextPage || command == kCommandPreviousPage) {
        CloseDialogWindow(0);
        DialogCommand = 0;
        // Changing page closes the window and reopens it one page on or back.
        OpenHowToPlayWindow(HowToPlayPage + (command == kCommandNextPage ? 1 : -1));
        return;
    }
    DialogCommand = 0;
    // Commands other than close and the two page commands are cleared and ignored.
    if (command != kCommandClose) return;
    CloseDialogWindow(0);
    if (InGame) ResumePlay();
}

// The hall-of-fame screen's local tab is selected again after the Internet tables failed.
void InternetError() {
    CloseDialogWindow(0);
    DialogCommand = 0;
    SelectLocalHallOfFameTab();
}

void RunCommand(const std::string& key, int32_t command) {
    if (key == "level completed") {
        CloseDialogWindow(0);
        SleepMs(300);
        // The level number is raised first, so Start_New_Level sets up the next level.
        Puzzle.Level += 1;
        DialogCommand = 0;
        Start_New_Level();
    } else if (key == "single game completed") {
        CloseDialogWindow(0);
        SleepMs(300);
        DialogCommand = 0;
        SaveGame(kFalse);
        Start_New_Game();
    } else if (key == "single game") {
        DialogCommand = 0;
        if (command == kCommandCancel) {
            CloseDialogWindow(0);
            BackToMenu(false);
        } else {
            StartCustomCrossword();
        }
    } else if (key == "start new game?") {
        DialogCommand = 0;
        CloseDialogWindow(0);
        // Only kCommandNewGame starts afresh; every other command continues the saved level.
        if (command == kCommandNewGame) {
            Start_New_Game();
        } else {
            Continue_on_Level();
        }
    } else if (key == "start new game") {
        // Only Start (or Enter) starts the game; Escape leaves the window open rather than an empty board.
        DialogCommand = 0;
        if (command != kCommandStart) return;
        CloseDialogWindow(0);
        Start_New_Game();
    } else if (key == "save game?") {
        if (command == kCommandCancel) {
            CloseDialogWindow(0);
            ResumePlay();
        } else {
            LeaveGame(command);
        }
    } else if (key == "save failed") {
        CloseDialogWindow(0);
        DialogCommand = 0;
        GoOnLeaving();
    } else if (key == "final") {
        // The key is renamed and the command left set, so the next tick runs the "save game?"
        // branch. That calls LeaveGame(kCommandAfterFinal), which saves with kFalse.
        CurrentDialog = "save game?";
        DialogCommand = kCommandAfterFinal;
    } else if (key == "hall of fame") {
        HallOfFameName(command);
    } else if (key == "hof success" || (key == "hof error" && command == kCommandCancel)) {
        CloseDialogWindow(0);
        DialogCommand = 0;
        EndAfterHallOfFame();
    } else if (key == "hof error") {
        DialogCommand = 0;
        CloseDialogWindow(0);
        // The next tick runs even with DialogCommand at 0, because UploadPending is set.
        // HallOfFameName then retries the upload without asking for the name again.
        UploadPending = true;
        CurrentDialog = "hall of fame";
    } else if (key == "options") {
        Options(command);
    } else if (key == "hof clear") {
        // Layer 1 is the confirmation; the options window under it stays open.
        CloseDialogWindow(1);
        if (command == kCommandYes) {
            ResetHallOfFame();
            SaveHallOfFame();
        }
        DialogCommand = 0;
        CurrentDialog = "options";
    } else if (key == "how to play") {
        HowToPlay(command);
    } else if (key == "game paused") {
        // Any command in the pause window resumes play and music, and clears UserPaused
        // afterwards.
        CloseDialogWindow(0);
        ResumePlay();
        ResumeGameMusic();
        UserPaused = false;
    } else if (key == "credits") {
        CloseDialogWindow(0);
        DialogCommand = 0;
    } else if (key == "error") {
        InternetError();
    } else {
        // An unknown key only has its command cleared.
        DialogCommand = 0;
    }
}

}  // namespace

void ResumePlay() {
    DialogCommand = 0;
    // AnimateBoard is set only for this redraw and reset right after it.
    Puzzle.AnimateBoard = kTrue;
    RedrawBoard();
    Puzzle.AnimateBoard = kFalse;
    RestoreGameTimers(DialogSavedTimers);
}

// The button timer and the form are disabled so that no click lands during the closing curtain. At
// 2 ms per step over 400 steps, the curtain takes about 800 ms, unless Reduce Motion or WaitAbort
// cuts it short.
void BackToMenu(bool toHallOfFame) {
    DialogCommand = 0;
    Timers().tmrForm_Buttons.SetEnabled(false);
    Form().Enabled = false;
    CoverScreen(BackBuffer.hDC(), 2);
    if (toHallOfFame) {
        Start_HoF();
    } else {
        Start_Menu();
    }
    InGame = false;
    Form().Enabled = true;
}

void tmrForm_Buttons_Timer() {
    // An idle tick returns at once.
    if (DialogCommand == 0 && DialogCommand2 == 0 && !UploadPending) return;
    const std::string key = CurrentDialog;
    // This is worked out before RunCommand because Options clears DialogCommand2. It keeps the
    // timer running so the confirmation's answer is still handled.
    const bool opensAnother = key == "options" && DialogCommand2 != 0;
    RunCommand(key, DialogCommand);
    // The timer stops only when no window is open and no upload retry is pending.
    if (!opensAnother && !AnyDialogOpen() && !UploadPending) Timers().tmrForm_Buttons.SetEnabled(false);
}
