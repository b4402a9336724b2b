#include "shell/screens.h"

#include "audio/audio.h"
#include "engine/game_clock.h"
#include "engine/game_type.h"
#include "engine/level_setup.h"
#include "engine/levels.h"
#include "engine/list_drawing.h"
#include "engine/puzzle.h"
#include "engine/saved_games.h"
#include "engine/scoring.h"
#include "engine/timing.h"
#include "halloffame/hof_tables.h"
#include "halloffame/local_hof.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "play/list_scrollbar.h"
#include "play/play_screen.h"
#include "play/word_moves.h"
#include "render/form_pictures.h"
#include "render/graphics.h"
#include "render/screen_button_ids.h"
#include "render/transitions.h"
#include "shell/frm_start.h"
#include "shell/screen_buttons.h"
#include "shell/screen_state.h"
#include "shell/settings.h"
#include "shell/shell_windows.h"
#include "shell/startup.h"

namespace {

struct ButtonPlace {
    int x, y;
};

// Lays out the first places.size() screen buttons, in use and drawn normal into BackBuffer; the rest out
// of use.
template <std::size_t N>
void LayOutScreenButtons(const std::array<ButtonPlace, N>& places, int width, int height) {
    ClearScreenButtons();
    for (std::size_t i = 0; i < N; ++i) {
        ButtonEntry& b = ScreenButtons[i];
        b = ButtonEntry{places[i].x, places[i].y, width, height};
        b.InUse = kTrue;
        ScreenButtonSheet.TransparentDraw(BackBuffer.hDC(), b.X, b.Y, static_cast<int>(i) * 3 + 1, true);
    }
}

bool MusicOn() { return IsSet(Audio.MusicEnabled) && IsSet(Audio.AudioAvailable); }

// The level, time and score counters, into BackBuffer only: the screen is revealed afterwards.
void DrawCountersIntoBackBuffer() {
    DrawBufferOnly = true;
    Draw_Level();
    Draw_Time();
    Draw_Score();
    DrawBufferOnly = false;
}

void SleepMs(double ms) { platform::CurrentClock().SleepMs(ms); }

}  // namespace

void LoadGameData() {
    LoadLevels();
    LoadHallOfFame();
}

void Start_Menu() {
    BackBuffer.CreateFromPicture(imgMenu.hDC());
    LoadSheet(ScreenButtonSheet, "images/menu/buttons.bmp", 3, 7, platform::kWhite);
    LoadSheet(ModeButtonSheet, "images/menu/buttons1.bmp", 3, 3, platform::kWhite);
    LayOutScreenButtons(
        std::array<ButtonPlace, 5>{{{58, 400}, {58, 465}, {567, 400}, {567, 465}, {312, 503}}}, 173, 43);
    const std::array<ButtonPlace, 3> modes{{{279, 280}, {279, 351}, {279, 422}}};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        ButtonEntry& b = ModeButtons[i];
        b = ButtonEntry{modes[i].x, modes[i].y, 238, 55};
        b.InUse = kTrue;
        ModeButtonSheet.TransparentDraw(BackBuffer.hDC(), b.X, b.Y, static_cast<int>(i) * 3 + 1, true);
    }
    ListScroll.Bar.InUse = kFalse;
    for (ButtonEntry& arrow : ListScroll.Arrows) arrow.InUse = kFalse;
    if (MusicOn()) Start_Menu_Music(InHallOfFame, InGame && PlayClicks > 100);
    RevealScreen(BackBuffer.hDC(), 3);
    InMenu = true;
}

void Start_Game() {
    BackBuffer.CreateFromPicture(imgGame.hDC());
    LoadSheet(ScreenButtonSheet, "images/game/buttons.bmp", 3, 4, platform::kWhite);
    PlayScreen_Build();
    LayOutScreenButtons(std::array<ButtonPlace, 4>{{{151, 481}, {151, 525}, {504, 481}, {504, 525}}}, 143,
                        32);
    Puzzle.Level = 1;
    PlayClicks = 0;
    Puzzle.Score = 0;
    Puzzle.TimeMinutes = 0;
    Puzzle.TimeSeconds = 0;
    DrawCountersIntoBackBuffer();
    LoadGame();
    if (MusicOn()) Start_Game_Music();
    if (!IsSet(SavedGameValid)) {
        RevealScreen(BackBuffer.hDC(), 3);
        InGame = true;
        if (PlaysLevels(Puzzle.GameType)) {
            if (Settings.StartMessageCount < 4) ++Settings.StartMessageCount;
            // The introduction comes with the first two new classic or timed games, counted across runs.
            if (Settings.StartMessageCount < 3) {
                OpenStartNewGameWindow();
                return;
            }
        }
        Start_New_Game();
        return;
    }
    DrawCountersIntoBackBuffer();  // the saved level, time and score
    RevealScreen(BackBuffer.hDC(), 3);
    InGame = true;
    SleepMs(200);
    OpenContinueGameWindow();
}

void Start_New_Game() {
    if (Puzzle.GameType == kSingleGame) {
        SleepMs(300);
        OpenSingleGameWindow();
        return;
    }
    Puzzle.Level = 1;
    Puzzle.Score = 0;
    Start_New_Level();
}

void Start_HoF() {
    BackBuffer.CreateFromPicture(imgHoF.hDC());
    LoadSheet(ScreenButtonSheet, "images/hallfame/buttons.bmp", 3, 3, platform::kWhite);
    HofPanelBackground.CreateAtSize(kHofPanelWidth, kHofPanelHeight);
    HofPanelBackground.hDC().Blit(0, 0, kHofPanelWidth, kHofPanelHeight, BackBuffer.hDC(), kHofPanelX,
                                  kHofPanelY);
    ClearScreenButtons();
    const std::array<ButtonPlace, 3> places{{{49, 518}, {172, 518}, {569, 518}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        ScreenButtons[i] = ButtonEntry{places[i].x, places[i].y, 123, 32};
        ScreenButtons[i].InUse = kTrue;
    }
    ListScroll.Bar.InUse = kFalse;
    for (ButtonEntry& arrow : ListScroll.Arrows) arrow.InUse = kFalse;
    ScreenButtons[0].Selected = kTrue;
    ScreenButtonSheet.TransparentDraw(BackBuffer.hDC(), 49, 518, 3, true);
    ScreenButtonSheet.TransparentDraw(BackBuffer.hDC(), 172, 518, 4, true);
    ScreenButtonSheet.TransparentDraw(BackBuffer.hDC(), 569, 518, 7, true);
    if (MusicOn()) Start_HoF_Music();
    RevealScreen(BackBuffer.hDC(), 3);
    InHallOfFame = true;
    Form().Enabled = true;
    Draw_HoF_Tables(HallOfFame.LocalHallOfFame);
}

void HandleLevelCompleted() {
    Puzzle.AnimateBoard = kTrue;
    DrawEmptyBoard();
    Puzzle.AnimateBoard = kFalse;
    SleepMs(300);
    if (Puzzle.GameType == kSingleGame) {
        PlayCompletionMusic(true, Puzzle.Level);
        OpenSingleGameCompletedWindow();
    } else if (Puzzle.Level == kLevelCount) {
        PlayCompletionMusic(false, Puzzle.Level);
        OpenFinalWindow();
    } else {
        PlayCompletionMusic(false, Puzzle.Level);
        OpenLevelCompletedWindow();
        EnableMusicFade(Puzzle.Level);
    }
}

void HandlePlayScreenButton(int index) {
    Puzzle.AnimateBoard = kTrue;
    DrawEmptyBoard();
    Puzzle.AnimateBoard = kFalse;
    switch (index) {
        case kPlayLeaveGame:
            OpenSaveGameWindow();
            break;
        case kPlayHowToPlay:
            OpenHowToPlayWindow(1);
            break;
        case kPlayOptions:
            OpenOptionsWindow();
            break;
        case kPlayPause:
            UserPaused = true;
            PauseGameMusic();
            OpenGamePausedWindow();
            break;
        default:
            break;
    }
}
