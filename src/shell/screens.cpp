#include "shell/screens.h"

#include "audio/audio.h"
#include "audio/speech.h"
#include "base/clock.h"
#include "base/paths.h"
#include "engine/game_type.h"
#include "engine/levels.h"
#include "engine/local_hof.h"
#include "engine/saved_games.h"
#include "halloffame/hof_tables.h"
#include "play/game_clock.h"
#include "play/level_setup.h"
#include "play/list_drawing.h"
#include "play/list_scrollbar.h"
#include "play/play_screen.h"
#include "play/score_display.h"
#include "play/word_moves.h"
#include "render/form_pictures.h"
#include "render/graphics.h"
#include "render/screen_button_ids.h"
#include "render/transitions.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/puzzle_games.h"
#include "shell/screen_buttons.h"
#include "shell/settings.h"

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

}  // namespace

void DrawCountersIntoBackBuffer() {
    DrawBufferOnly = true;
    Draw_Level();
    Draw_Time();
    Draw_Score();
    DrawBufferOnly = false;
}

void LoadGameData() {
    LoadLevels(Levels);
    LoadHallOfFame(HallOfFame);
}

void Start_Menu() {
    LoadFormPicture(BackBuffer, FormPicture::Menu);
    LoadSheet(ScreenButtonSheet, "images/menu/buttons.bmp", 3, 7, platform::kWhite);
    LoadSheet(ModeButtonSheet, "images/menu/buttons1.bmp", 3, kModeButtonCount, platform::kWhite);
    LayOutScreenButtons(
        std::array<ButtonPlace, 6>{{{58, 400}, {58, 465}, {567, 400}, {567, 465}, {312, 503}, {567, 335}}},
        173, 43);
    const std::array<ButtonPlace, kModeButtonCount> modes{{{279, 218}, {279, 284}, {279, 350}, {279, 416}}};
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
    Announce(
        "Menu: Classic Game, Timed Game, Single Game, Daily Crossword, How to Play, Options, Hall of Fame, "
        "Credits, Exit, Statistics.");
}

void BuildGameScreen() {
    LoadFormPicture(BackBuffer, FormPicture::Game);
    LoadSheet(ScreenButtonSheet, "images/game/buttons.bmp", 3, 4, platform::kWhite);
    PlayScreenBuild();
    LayOutScreenButtons(std::array<ButtonPlace, 4>{{{151, 481}, {151, 525}, {504, 481}, {504, 525}}}, 143,
                        32);
    Puzzle.Level = 1;
    PlayClicks = 0;
    Puzzle.Score = 0;
    Puzzle.TimeMinutes = 0;
    Puzzle.TimeSeconds = 0;
    DrawCountersIntoBackBuffer();
    LoadCurrentGame();
    if (MusicOn()) Start_Game_Music();
}

void Start_HoF() {
    LoadFormPicture(BackBuffer, FormPicture::HallFame);
    LoadSheet(ScreenButtonSheet, "images/hallfame/buttons.bmp", 3, 4, platform::kWhite);
    SaveHofEmptyPictures();
    ClearScreenButtons();
    const std::array<ButtonPlace, 4> places{{{49, 518}, {172, 518}, {569, 518}, {339, 518}}};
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
    ScreenButtonSheet.TransparentDraw(BackBuffer.hDC(), 339, 518, 10, true);
    if (MusicOn()) Start_HoF_Music();
    RevealScreen(BackBuffer.hDC(), 3);
    InHallOfFame = true;
    Announce("Hall of fame.");
    FormEnabled = true;
    DrawHofTableName("Local");
    Draw_HoF_Tables(HallOfFame.LocalHallOfFame);
}

void SelectLocalHallOfFameTab() {
    ScreenButtons[0].Selected = kTrue;
    ScreenButtons[1].Selected = kFalse;
    DrawButtonCell(ScreenButtonSheet, ScreenButtons[0], 3, true);
    DrawButtonCell(ScreenButtonSheet, ScreenButtons[1], 4, true);
    DrawHofTableName("Local");
    Draw_HoF_Tables(HallOfFame.LocalHallOfFame);
}
