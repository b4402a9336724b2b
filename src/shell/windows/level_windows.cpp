#include "shell/windows/level_windows.h"

#include <string>

#include "audio/audio.h"
#include "dialogs/dialog_window.h"
#include "engine/game_math.h"
#include "engine/game_type.h"
#include "engine/level_end.h"
#include "engine/local_hof.h"
#include "engine/saved_games.h"
#include "engine/scoring.h"
#include "play/level_setup.h"
#include "play/play_state.h"
#include "render/fonts.h"
#include "render/form_pictures.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/puzzle_games.h"
#include "shell/screen_returns.h"
#include "shell/shell_state.h"
#include "shell/windows/game_start.h"
#include "shell/windows/hall_of_fame_windows.h"
#include "shell/windows/window_building.h"

void OpenLevelCompletedWindow(const LevelSummary& summary) {
    const bool timed = Puzzle.GameType == kTimedGame;
    BuildWindow(0, 470, timed ? 370 : 320, TitlePicture::LevelCompleted, kCommandOk);
    const std::string first = "You have completed level " + std::to_string(Puzzle.Level) + ".";
    Text(first, RoundHalfEven((470 - MeasureText(first, 0)) / 2.0) - 10, 100);
    const std::string levelScore =
        std::to_string(summary.WordScore) + " / " + std::to_string(summary.MaxWordScore);
    if (timed) {
        SummaryLine("Word Score", levelScore, 145);
        SummaryLine("Time Left Bonus", std::to_string(summary.TimeBonus), 170);
        SummaryLine("Level Score", std::to_string(summary.WordScore + summary.TimeBonus), 195);
        SummaryLine("Your Total Score", std::to_string(summary.TotalScore), 235);
    } else {
        SummaryLine("Level Score", levelScore, 145);
        SummaryLine("Your Total Score", std::to_string(summary.TotalScore), 185);
    }
    ShowKeyed(0, WindowKey::LevelCompleted);
}

void LevelCompletedCommand(int32_t) {
    CloseDialogWindow(0);
    SleepMs(300);
    AdvanceLevel(Puzzle);
    DialogCommand = 0;
    Start_New_Level();
}

void OpenSingleGameCompletedWindow(const LevelSummary& summary) {
    BuildWindow(0, 480, 330, TitlePicture::CrosswordSolved, kCommandOk);
    Centred("You have completed the crossword!", 100);
    Centred("Your Total Score", 140);
    Centred(std::to_string(summary.TotalScore) + " / " + std::to_string(summary.MaxWordScore), 170);
    if (!Game().Identity.Code.empty()) Centred(PuzzleCodeLine(Game().Identity.Code), 205);
    ShowKeyed(0, WindowKey::SingleGameCompleted);
}

void SingleGameCompletedCommand(int32_t) {
    CloseDialogWindow(0);
    SleepMs(300);
    DialogCommand = 0;
    SaveGame(Puzzle, kFalse);
    Start_New_Game();
}

void OpenFinalWindow(const LevelSummary& summary) {
    BuildWindow(0, 633, 396, TitlePicture::Congratulations, kCommandOk);
    LoadFormPicture(Shell().DialogPicture, FormPicture::Final);
    PictureAt(Shell().DialogPicture, 40, 110);
    Centred("You have completed all", 90);
    Centred("100 levels in the game!", 112);
    DrawDialogTextCentred(0, std::to_string(summary.TotalScore), 228, 2);
    ShowKeyed(0, WindowKey::Final);
}

void FinalCommand(int32_t) {
    CurrentDialog = WindowKey::LeaveGame;
    DialogCommand = kCommandAfterFinal;
}

void OpenGamePausedWindow() {
    BuildWindow(0, 320, 200, TitlePicture::None, kCommandOk);
    Centred("GAME PAUSED", 60);
    ShowKeyed(0, WindowKey::GamePaused);
}

void GamePausedCommand(int32_t) {
    CloseDialogWindow(0);
    ResumePlay();
    ResumeGameMusic();
    UserPaused = false;
}

void OpenSaveGameWindow() {
    BuildWindow(0, 440, 250, TitlePicture::LeaveGame, kCommandCancel | kCommandLeaveGame);
    Centred("Do you want to leave the game?", 90);
    Centred("(Your game will be saved.)", 120);
    ShowKeyed(0, WindowKey::LeaveGame, kButtonCancel);  // Enter loses nothing
}

void LeaveGameCommand(int32_t command) {
    if (command == kCommandCancel) {
        CloseDialogWindow(0);
        ResumePlay();
        return;
    }
    CloseDialogWindow(0);
    const Flag valid = command == kCommandAfterFinal ? kFalse : kTrue;
    DialogCommand = 0;
    // The leaving player is told in the game's window when the game could not be saved, never silently.
    if (!SaveCurrentGame(valid) && valid == kTrue) {
        OpenSaveFailedWindow();
        return;
    }
    GoOnLeaving();
}

void OpenSaveFailedWindow() {
    BuildWindow(0, 560, 300, TitlePicture::Oops, kCommandOk);
    Lines(60, {{"Korvane could not save your game, so it cannot be", 90},
               {"continued later.", 110},
               {"Please check that your data folder", 140},
               {"(~/.local/share/korvane) can be written to and that", 160},
               {"the disk is not full.", 180}});
    ShowKeyed(0, WindowKey::SaveFailed);
}

void SaveFailedCommand(int32_t) {
    CloseDialogWindow(0);
    DialogCommand = 0;
    GoOnLeaving();
}

void GoOnLeaving() {
    if (!OffersHallOfFame(Puzzle, PlayClicks, QualifiesForHallOfFame(Puzzle.GameType, Puzzle.Score))) {
        BackToMenu(false);
        return;
    }
    SleepMs(200);
    OpenHallOfFameNameWindow();
    UploadPending = false;
    DialogCommand = 0;
}

void OpenSuspensionWindow() {
    BuildWindow(2, 320, 156, TitlePicture::None, 0);
    DrawDialogTextCentred(2, "GAME PAUSED", 62);
    ShowDialogWindow(2, true);
}
