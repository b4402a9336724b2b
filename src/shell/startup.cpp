#include "shell/startup.h"

#include <algorithm>

#include "audio/audio.h"
#include "engine/bonus_words.h"
#include "engine/game_clock.h"
#include "engine/level_hints.h"
#include "engine/level_setup.h"
#include "engine/loading_status.h"
#include "engine/random.h"
#include "engine/timing.h"
#include "engine/wordlist.h"
#include "halloffame/local_hof.h"
#include "korvane_version.h"
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "play/dialog_sliders.h"
#include "play/list_scrollbar.h"
#include "render/dialog_window.h"
#include "render/display.h"
#include "render/fonts.h"
#include "render/form_pictures.h"
#include "render/graphics.h"
#include "render/transitions.h"
#include "shell/close_save.h"
#include "shell/dialog_commands.h"
#include "shell/form_timers.h"
#include "shell/frm_start.h"
#include "shell/screen_buttons.h"
#include "shell/screen_flow.h"
#include "shell/screen_state.h"
#include "shell/screens.h"
#include "shell/settings.h"

namespace {

constexpr const char* kVersionText = "Version " KORVANE_VERSION;
constexpr int kVersionX = 730;
constexpr int kVersionY = 8;
constexpr int kVersionHeight = 20;

const char* const kResolutionMessage =
    "The desktop's graphic mode is set for a lower graphical resolution than Korvane requires. You have to "
    "change to the 800x600 resolution. This is easily accomplished by:\r\n\r\n"
    "1. Right-click on the desktop and choose 'Properties'\r\n"
    "2. Choose Settings and change resolution to 800x600\r\n\r\n"
    "Of course, we assume that your screen and computer manages this resolution.";

void CopyToBothImages(const platform::Canvas& source, int sx, int sy, int w, int h, int dx, int dy) {
    PaintWindow([&](platform::Canvas& dest) { dest.Blit(dx, dy, w, h, source, sx, sy); });
}

// "Version 1.02" in white on the black loading window, at x 730 unless the text font needs more room
// before the window's edge. The text font has dark ink on a light halo, so the label is drawn on white
// and inverted.
platform::Rect VersionLabelArea() {
    const int width = MeasureText(kVersionText, 0) + 2;
    return {std::min(kVersionX, platform::Window::kWidth - width - 4), kVersionY, width, kVersionHeight};
}

void DrawVersionLabel() {
    const platform::Rect area = VersionLabelArea();
    platform::Canvas label;
    if (!label.Create(area.w, area.h)) return;
    label.FillAll(platform::kWhite);
    DrawText(kVersionText, 1, 1, label, 0);
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) label.SetPixel(x, y, ~label.GetPixel(x, y) & 0xFFFFFFu);
    }
    CopyToBothImages(label, 0, 0, area.w, area.h, area.x, area.y);
}

void HideVersionLabel() {
    PaintWindow([](platform::Canvas& dest) { dest.Fill(VersionLabelArea(), platform::kBlack); });
}

void ConnectAudio() {
    AudioHost.Rnd = Rnd;
    AudioHost.UpdateLoadingStatus = Update_Loading_Game_Status;
    AudioHost.SetLoadingFrame = [](int frame) { Startup.LoadingFrame = frame; };
    AudioHost.ProcessEvents = platform::DoEvents;
    AudioHost.MainWindowVisible = [] { return platform::MainWindow().IsOpen(); };
}

void SleepMs(double ms) { platform::CurrentClock().SleepMs(ms); }

}  // namespace

void BindTimers() {
    FormTimers& t = Timers();
    t.tmrWait.SetHandler(tmrWait_Timer);
    t.tmrTime.SetHandler(tmrTime_Timer);
    t.tmrScrollbar.SetHandler(tmrScrollbar_Timer);
    t.tmrGame_Hints.SetHandler(tmrGame_Hints_Timer);
    t.tmrBonus_Words.SetHandler(tmrBonus_Words_Timer);
    t.tmrForm_Buttons.SetHandler(tmrForm_Buttons_Timer);
    t.tmrForm_Scrollbars.SetHandler(tmrForm_Scrollbars_Timer);
}

void Form_Initialize() { DecideDisplayMode(); }

void ShowLoadingProgress(bool force) {
    if (Startup.LoadingLastUpdate == 0.0) Startup.LoadingLastUpdate = NowMs();
    if (!force && NowMs() - Startup.LoadingLastUpdate <= 150.0) return;
    Startup.LoadingLastUpdate = NowMs();
    CopyToBothImages(MiscBitmap.hDC(), 235, 34 + 6 * Startup.LoadingFrame, 21, 6, 454, 307);
    Startup.LoadingFrame = Startup.LoadingFrame >= 2 ? 0 : Startup.LoadingFrame + 1;
}

void Form_Load() {
    platform::Window& window = platform::MainWindow();
    BindTimers();
    ConnectAudio();
    SetLoadingStatusHandler(ShowLoadingProgress);
    Startup.ActivationHookSuspended = true;
    AppInactive = true;
    InstallActivationHook();

    MeasureDesktop();
    if (!window.IsOpen()) window.Open("Korvane", Settings.FullScreen);
    platform::Canvas icon;
    if (icon.LoadBmp(platform::DataFile("images/icon.bmp"))) window.SetIcon(icon, platform::kMagenta);
    window.SetCursor(platform::Cursor::Wait);
    platform::DoEvents();
    Wait(10, true);
    SleepMs(10);
    platform::DoEvents();

    InitClock();
    // The text font is needed early for the version label.
    LoadGameFonts();
    DrawVersionLabel();
    MiscBitmap.CreateFromFile(platform::DataFile("images/misc/misc.bmp"));
    CopyToBothImages(MiscBitmap.hDC(), 235, 0, 119, 34, 333, 286);
    platform::DoEvents();
    if (Display.ScreenWidth < 800 || Display.ScreenHeight < 600) {
        platform::ShowMessageBox(platform::MessageIcon::Error, "Korvane", kResolutionMessage);
    }
    LoadSettings();
    InitAudio();
    Update_Loading_Game_Status(false);

    LoadFormPictures();
    BackBuffer.CreateFromPicture(imgIntro.hDC());
    if (BackBuffer.hDC().IsEmpty()) BackBuffer.CreateAtSize(800, 600);
    if (CurtainColumn.CreateAtSize(1, 600)) CurtainColumn.hDC().Blit(0, 0, 1, 600, BackBuffer.hDC(), 0, 0);

    platform::DoEvents();
    LoadWordList();
    platform::DoEvents();
    LoadPatternCache();
    platform::DoEvents();
    if (IsSet(Audio.AudioAvailable)) LoadAudio(Settings.SoundVolume, Settings.MusicVolume);
    HideVersionLabel();
    platform::DoEvents();

    RevealScreen(BackBuffer.hDC(), 9);
    platform::DoEvents();
    const double t0 = NowMs();
    LoadGameGraphics();
    LoadDialogArt();
    platform::DoEvents();
    LoadGameData();

    while (NowMs() - t0 <= 2000.0) Wait(50, true);
    CoverScreen(BackBuffer.hDC(), 4);
    platform::DoEvents();
    Start_Menu();
    platform::DoEvents();

    Form().Enabled = true;
    platform::DoEvents();
    window.SetCursor(platform::Cursor::Arrow);
    Startup.ActivationHookSuspended = false;
    AppInactive = false;
}

// The game in play, the hall of fame and the settings are written as the game closes; the player hears
// once if any of them was lost.
constexpr const char* kExitSaveFailedMessage =
    "Korvane could not save your game, settings or hall of fame.\r\n\r\n"
    "Please check that your configuration and data folders can be written to and that the disk is not full.";

void Form_Unload() {
    // A second close (the button again, another signal) while the first one saves changes nothing.
    if (Startup.Closing) return;
    Startup.Closing = true;
    const bool gameSaved = SaveGameOnClose();
    const bool hallOfFameSaved = SaveHallOfFame();
    platform::DoEvents();
    if (IsSet(Audio.AudioAvailable)) ShutdownAudio();
    platform::DoEvents();
    RemoveActivationHook();
    // Neither a forced full screen nor this run's command line is the player's standing choice.
    Settings.FullScreen = FullScreenToStore();
    const bool settingsSaved = SaveSettings();
    if (!gameSaved || !hallOfFameSaved || !settingsSaved)
        platform::ShowMessageBox(platform::MessageIcon::Error, "Korvane", kExitSaveFailedMessage);
    platform::QuitEventLoop();
}

void InstallActivationHook() {
    Startup.ActivationHookInstalled = true;
    // A focus change that came while the hook was away is acted on now, so the game never stays
    // suspended with the window back in front.
    ActivationHookProc(Startup.WindowFocused);
}

void RemoveActivationHook() { Startup.ActivationHookInstalled = false; }

void SwitchFullScreen(bool fullScreen) {
    if (!Display.GameModeAvailable || fullScreen == Settings.FullScreen) return;
    Settings.FullScreen = fullScreen;
    RemoveActivationHook();
    ApplyDisplayMode();
    InstallActivationHook();
}

void ActivationHookProc(bool active) {
    Startup.WindowFocused = active;
    if (!Startup.ActivationHookInstalled || Startup.ActivationHookSuspended) return;
    if (!active && !AppInactive) {
        AppInactive = true;
        Deactivate();
    } else if (active && AppInactive) {
        AppInactive = false;
        Activate();
    }
}

void Deactivate() {
    RemoveActivationHook();
    if (IsSet(Audio.AudioAvailable)) PauseAllMusic();
    Display.WasFullScreen = Settings.FullScreen;
    DeactivatePending = true;
    WaitAbort = kTrue;
    Timers().tmrWait.SetEnabled(true);
}

void Activate() {
    RemoveActivationHook();
    if (InGame && !UserPaused) {
        CloseDialogWindow(2);
        if (!DialogOpen(0)) RedrawBoard();  // shows the letters the suspension hid
        RestoreGameTimers(PauseSavedTimers);
    }
    if (IsSet(Audio.MusicEnabled) && IsSet(Audio.AudioAvailable) && !UserPaused) ResumeAllMusic();
    // The suspension took the dispatcher's tick: an action that was waiting for it (a solved level, a
    // clicked screen button) is still to be carried out.
    if (LevelCompletedPending || ScreenButtonClicked()) Timers().tmrWait.SetEnabled(true);
    InstallActivationHook();
}

SavedTimers SaveAndStopGameTimers() {
    FormTimers& t = Timers();
    const SavedTimers saved{t.tmrTime.Enabled(),         t.tmrBonus_Words.Enabled(),
                            t.tmrForm_Buttons.Enabled(), t.tmrGame_Hints.Enabled(),
                            t.tmrScrollbar.Enabled(),    t.tmrForm_Scrollbars.Enabled()};
    for (platform::Timer* timer : {&t.tmrTime, &t.tmrBonus_Words, &t.tmrForm_Buttons, &t.tmrGame_Hints,
                                   &t.tmrScrollbar, &t.tmrForm_Scrollbars}) {
        timer->SetEnabled(false);
    }
    return saved;
}

void RestoreGameTimers(const SavedTimers& saved) {
    FormTimers& t = Timers();
    t.tmrForm_Buttons.SetEnabled(saved.tmrForm_Buttons);
    t.tmrGame_Hints.SetEnabled(saved.tmrGame_Hints);
    t.tmrScrollbar.SetEnabled(saved.tmrScrollbar);
    t.tmrForm_Scrollbars.SetEnabled(saved.tmrForm_Scrollbars);
    t.tmrBonus_Words.SetEnabled(saved.tmrBonus_Words);
    t.tmrTime.SetEnabled(saved.tmrTime);
}
