#include "shell/screens.h"

#include "audio/audio.h"
#include "engine/game_clock.h"
#include "engine/level_setup.h"
#include "engine/levels.h"
#include "engine/list_drawing.h"
#include "engine/puzzle.h"
#include "engine/random.h"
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
#include "render/transitions.h"
#include "shell/frm_start.h"
#include "shell/screen_buttons.h"
#include "shell/screen_state.h"
#include "shell/settings.h"
#include "shell/startup.h"

namespace {

struct ButtonPlace {
    int x, y;
};

void LoadSheet(cSpriteBitmaps& sheet, const char* file, int columns, int rows) {
    sheet.CreateFromFile(platform::DataFile(file), columns, rows, {}, platform::kWhite);
}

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

void SleepMs(double ms) { platform::CurrentClock().SleepMs(ms); }

}  // namespace

void LoadScreenArt() { LoadGameGraphics(); }

void LoadGameData() {
    LoadLevels();
    LoadHallOfFame();
}

void Start_Menu() {
    BackBuffer.CreateFromPicture(imgMenu.hDC());
    LoadSheet(ScreenButtonSheet, "images/menu/buttons.bmp", 3, 7);
    LoadSheet(ModeButtonSheet, "images/menu/buttons1.bmp", 3, 3);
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
    for (ListArrowButton& arrow : ListScroll.Arrows) arrow.InUse = kFalse;
    if (MusicOn()) Start_Menu_Music(InHallOfFame, InGame && PlayClicks > 100);
    RevealScreen(BackBuffer.hDC(), 3);
    InMenu = true;
}

void Start_Game() {
    BackBuffer.CreateFromPicture(imgGame.hDC());
    LoadSheet(ScreenButtonSheet, "images/game/buttons.bmp", 3, 4);
    PlayScreen_Build();
    LayOutScreenButtons(std::array<ButtonPlace, 4>{{{151, 481}, {151, 525}, {504, 481}, {504, 525}}}, 143,
                        32);
    Puzzle.Level = 1;
    PlayClicks = 0;
    Puzzle.Score = 0;
    Puzzle.TimeMinutes = 0;
    Puzzle.TimeSeconds = 0;
    DrawBufferOnly = true;
    Draw_Level();
    Draw_Time();
    Draw_Score();
    DrawBufferOnly = false;
    if (MusicOn()) Start_Game_Music();
    RevealScreen(BackBuffer.hDC(), 3);
    InGame = true;
    if (Puzzle.GameType != 2 && Settings.StartMessageCount < 4) ++Settings.StartMessageCount;
    Start_New_Game();
}

void Start_New_Game() {
    if (Puzzle.GameType == 2) {
        // The single game's parameters come from the player's defaults.
        SleepMs(300);
        const SingleGameDefaults& d = Settings.SingleDefaults;
        Puzzle.GridColumns = d.Columns;
        Puzzle.GridRows = d.Rows;
        Puzzle.MinWordLength = std::min(d.Minimum, d.Maximum);
        Puzzle.MaxWordLength = d.Maximum;
        Puzzle.BonusWords = d.Bonus;
        Puzzle.HelpLetters = d.Help;
        Puzzle.MaxAcrossWords = -1;
        Puzzle.MaxDownWords = -1;
        Puzzle.FirstAcrossRow = static_cast<int32_t>(Rnd() * 2);
        Puzzle.FirstDownColumn = static_cast<int32_t>(Rnd() * 2);
        Puzzle.Score = 0;
        Start_New_Level();
        return;
    }
    Puzzle.Level = 1;
    Puzzle.Score = 0;
    Start_New_Level();
}

void Start_HoF() {
    BackBuffer.CreateFromPicture(imgHoF.hDC());
    LoadSheet(ScreenButtonSheet, "images/hallfame/buttons.bmp", 3, 3);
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
    for (ListArrowButton& arrow : ListScroll.Arrows) arrow.InUse = kFalse;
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
    PlayCompletionMusic(Puzzle.GameType == 2, Puzzle.Level);
    // Until the summary windows exist the game goes straight on.
    if (Puzzle.GameType != 2 && Puzzle.Level < kLevelCount) {
        ++Puzzle.Level;
        Start_New_Level();
    }
}

void HandlePlayScreenButton(int index) {
    if (index != 0) {
        // How to play, options and pause get their windows with the dialogs; until then play goes on as
        // it would when such a window closes.
        RestoreGameTimers(DialogSavedTimers);
        return;
    }
    CoverScreen(BackBuffer.hDC(), 2);
    Start_Menu();
    InGame = false;
}
