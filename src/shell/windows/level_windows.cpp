/*
 * Builds the windows shown over a level in play and turns their commands into the game's next
 * step. All of them use slot 0 except the suspension pause, which uses slot 2. A solved level
 * advances the puzzle and starts the next level. A solved single crossword is saved as finished
 * and leads to the single-game form. The final window and the leave-game window both go through
 * LeaveGame, which saves and then continues in GoOnLeaving. If that save fails, it stops at the
 * save-failed window, whose OK also continues in GoOnLeaving. GoOnLeaving decides between the hall
 * of fame's name window and the menu.
 */
#include "shell/windows/level_windows.h"

#include <string>

#include "audio/announcement_texts.h"
#include "audio/audio.h"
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
#include "shell/windows/window_building.h"
#include "window_kit/window_slots.h"

namespace {

// Closes the window over the game and saves it (valid: as one to continue) before leaving goes on; the
// leaving player is told in the game's window when it could not be saved, never silently.
void LeaveGame(Flag valid) {
    CloseWindow(0);
    // The save is attempted in every case. Only a failed save of a game meant to be continued
    // stops here, so with kFalse a failure goes unreported and leaving goes on.
    if (!SaveCurrentGame(valid) && valid == kTrue) {
        OpenWindow(WindowKey::SaveFailed);
        return;
    }
    GoOnLeaving();
}

}  // namespace

void OpenLevelCompletedWindow(const WindowRequest& request) {
    const LevelSummary& summary = request.Summary;
    const bool timed = Puzzle.GameType == kTimedGame;
    // A timed game gets 50 more pixels of height for its two extra summary lines.
    BuildWindow(0, 470, timed ? 370 : 320, TitlePicture::LevelCompleted, kCommandOk);
    const std::string first = "You have completed level " + std::to_string(Puzzle.Level) + ".";
    Text(first, RoundHalfEven((470 - MeasureText(first, 0)) / 2.0) - 10, 100);
    const std::string levelScore =
        std::to_string(summary.WordScore) + " / " + std::to_string(summary.MaxWordScore);
    if (timed) {
        SummaryLine("Word Score", levelScore, 145);
        SummaryLine("Time Left Bonus", std::to_string(summary.TimeBonus), 170);
        // The level score adds the time bonus to the word score. Words worth 40 with a bonus of 12
        // show "Level Score 52", while the first line reads "40 / 50".
        SummaryLine("Level Score", std::to_string(summary.WordScore + summary.TimeBonus), 195);
        SummaryLine("Your Total Score", std::to_string(summary.TotalScore), 235);
    } else {
        SummaryLine("Level Score", levelScore, 145);
        SummaryLine("Your Total Score", std::to_string(summary.TotalScore), 185);
    }
    ShowKeyed(0, WindowKey::LevelCompleted, LevelSolvedText(Puzzle.Level, Puzzle.Score) + ". Continue.");
}

void LevelCompletedCommand(int32_t) {
    CloseWindow(0);
    SleepMs(300);
    // The puzzle advances before Start_New_Level runs, so the new level is built from the next
    // level's state.
    AdvanceLevel(Puzzle);
    Start_New_Level();
}

void OpenSingleGameCompletedWindow(const WindowRequest& request) {
    const LevelSummary& summary = request.Summary;
    BuildWindow(0, 480, 330, TitlePicture::CrosswordSolved, kCommandOk);
    Centred("You have completed the crossword!", 100);
    Centred("Your Total Score", 140);
    Centred(std::to_string(summary.TotalScore) + " / " + std::to_string(summary.MaxWordScore), 170);
    if (!Game().Identity.Code.empty()) Centred(PuzzleCodeLine(Game().Identity.Code), 205);
    ShowKeyed(0, WindowKey::SingleGameCompleted,
              "crossword solved, score " + std::to_string(Puzzle.Score) + ".");
}

void SingleGameCompletedCommand(int32_t) {
    CloseWindow(0);
    SleepMs(300);
    // The crossword is saved with kFalse, as nothing to continue, before the single-game form
    // opens.
    SaveGame(Puzzle, kFalse);
    Start_New_Game();
}

void OpenFinalWindow(const WindowRequest& request) {
    BuildWindow(0, 633, 396, TitlePicture::Congratulations, kCommandOk);
    LoadFormPicture(Shell().WindowPicture, FormPicture::Final);
    PictureAt(Shell().WindowPicture, 40, 110);
    Centred("You have completed all", 90);
    Centred("100 levels in the game!", 112);
    DrawWindowTextCentred(0, std::to_string(request.Summary.TotalScore), 228, 2);
    ShowKeyed(0, WindowKey::Final, "All levels solved, score " + std::to_string(Puzzle.Score) + ".");
}

// The game is over: saved as nothing to continue.
void FinalCommand(int32_t) { LeaveGame(kFalse); }

void OpenGamePausedWindow(const WindowRequest&) {
    BuildWindow(0, 320, 200, TitlePicture::None, kCommandOk);
    Centred("GAME PAUSED", 60);
    ShowKeyed(0, WindowKey::GamePaused, "Game paused.");
}

void GamePausedCommand(int32_t) {
    CloseWindow(0);
    // Play resumes before the music. UserPaused is cleared only afterwards.
    ResumePlay();
    ResumeGameMusic();
    UserPaused = false;
}

void OpenLeaveGameWindow(const WindowRequest&) {
    BuildWindow(0, 440, 250, TitlePicture::LeaveGame, kCommandCancel | kCommandLeaveGame);
    Centred("Do you want to leave the game?", 90);
    Centred("(Your game will be saved.)", 120);
    ShowKeyed(0, WindowKey::LeaveGame, "Leave game: save the game?", kButtonCancel);  // Enter loses nothing
}

void LeaveGameCommand(int32_t command) {
    if (command == kCommandCancel) {
        CloseWindow(0);
        // Cancel resumes play without saving anything.
        ResumePlay();
        return;
    }
    LeaveGame(kTrue);
}

void OpenSaveFailedWindow(const WindowRequest&) {
    BuildWindow(0, 560, 300, TitlePicture::Oops, kCommandOk);
    Lines(60, {{"Korvane could not save your game, so it cannot be", 90},
               {"continued later.", 110},
               {"Please check that your data folder", 140},
               {"(~/.local/share/korvane) can be written to and that", 160},
               {"the disk is not full.", 180}});
    ShowKeyed(0, WindowKey::SaveFailed, "Error: the game could not be saved.");
}

void SaveFailedCommand(int32_t) {
    CloseWindow(0);
    GoOnLeaving();
}

void GoOnLeaving() {
    // OffersHallOfFame weighs the puzzle, PlayClicks and whether the score qualifies for the local
    // table. Without an offer, the game goes straight back to the menu with false.
    if (!OffersHallOfFame(Puzzle, PlayClicks,
                          QualifiesForHallOfFame(HallOfFame, Puzzle.GameType, Puzzle.Score))) {
        BackToMenu(false);
        return;
    }
    SleepMs(200);
    OpenWindow(WindowKey::HallOfFameName);
}

void OpenSuspensionWindow(const WindowRequest&) {
    // Slot 2 keeps this pause apart from any window in slot 0. With no buttons and no ShowKeyed,
    // it announces nothing and sets no current dialog.
    BuildWindow(2, 320, 156, TitlePicture::None, 0);
    DrawWindowTextCentred(2, "GAME PAUSED", 62);
    ShowWindow(2, true);
}
