/*
 * Brings the program from an empty window to the menu. Form_Load binds the timers and the audio
 * callbacks, suspends the activation hook and opens the window. It then loads the fonts and draws
 * the version label and loading picture. After that it loads the settings, audio, word list,
 * pattern cache, graphics and game data, pumping events between the steps. ShowLoadingProgress,
 * installed as the loading-status handler, cycles a three-frame strip from MiscBitmap while these
 * loads run. The intro is revealed, held for at least two seconds, covered, and the menu started;
 * only then are input and the activation hook enabled.
 */
#include "shell/startup.h"

#include <algorithm>

#include "audio/audio.h"
#include "base/clock.h"
#include "base/paths.h"
#include "dialogs/dialog_sliders.h"
#include "dialogs/dialog_stack.h"
#include "dialogs/dialog_window.h"
#include "engine/loading_status.h"
#include "engine/local_hof.h"
#include "engine/random.h"
#include "engine/wordlist.h"
#include "korvane_version.h"
#include "platform/display_connection.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "play/bonus_words.h"
#include "play/game_clock.h"
#include "play/level_hints.h"
#include "play/level_setup.h"
#include "play/list_scrollbar.h"
#include "render/fonts.h"
#include "render/form_pictures.h"
#include "render/graphics.h"
#include "render/transitions.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/activation.h"
#include "shell/dialog_commands.h"
#include "shell/display.h"
#include "shell/screen_buttons.h"
#include "shell/screen_flow.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/shutdown.h"
#include "shell/windows/notice_windows.h"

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

// Copies a w by h rectangle from (sx, sy) of source to (dx, dy) of each canvas PaintWindow hands
// its callback.
void CopyToBothImages(const platform::Canvas& source, int sx, int sy, int w, int h, int dx, int dy) {
    PaintWindow([&](platform::Canvas& dest) { dest.Blit(dx, dy, w, h, source, sx, sy); });
}

// "Version 1.02" in white on the black loading window, at x 730 unless the text font needs more room
// before the window's edge. The text font has dark ink on a light halo, so the label is drawn on white
// and inverted.
platform::Rect VersionLabelArea() {
    // Font 0 plus one pixel on each side: a 60-pixel text gives width 62 and x = min(730, kWidth -
    // 66), so a wide text is pulled left to stay 4 pixels from the edge.
    const int width = MeasureText(kVersionText, 0) + 2;
    return {std::min(kVersionX, platform::Window::kWidth - width - 4), kVersionY, width, kVersionHeight};
}

void DrawVersionLabel() {
    const platform::Rect area = VersionLabelArea();
    platform::Canvas label;
    // Without a canvas the label is simply not drawn, and start-up goes on.
    if (!label.Create(area.w, area.h)) return;
    label.FillAll(platform::kWhite);
    DrawText(kVersionText, 1, 1, label, 0);
    // Flipping the low 24 bits turns the white 0xFFFFFF background into 0x000000 to match the
    // black window, and turns the dark ink light.
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) label.SetPixel(x, y, ~label.GetPixel(x, y) & 0xFFFFFFu);
    }
    CopyToBothImages(label, 0, 0, area.w, area.h, area.x, area.y);
}

void HideVersionLabel() {
    // Clears exactly the rectangle the label was drawn in, because both calls compute it through
    // VersionLabelArea.
    PaintWindow([](platform::Canvas& dest) { dest.Fill(VersionLabelArea(), platform::kBlack); });
}

void ConnectAudio() {
    // The audio module reaches random numbers, the loading status, the animation frame, event
    // pumping and the window's state only through these callbacks. They are set here, before
    // InitAudio and LoadAudio run later in Form_Load.
    AudioHost.Rnd = Rnd;
    AudioHost.UpdateLoadingStatus = Update_Loading_Game_Status;
    AudioHost.SetLoadingFrame = [](int frame) { Startup.LoadingFrame = frame; };
    AudioHost.ProcessEvents = platform::DoEvents;
    AudioHost.MainWindowVisible = [] { return platform::MainWindow().IsOpen(); };
}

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
    // The first call only starts the clock. Unless forced, nothing is drawn until more than 150 ms
    // have passed since the last frame.
    if (Startup.LoadingLastUpdate == 0.0) Startup.LoadingLastUpdate = NowMs();
    if (!force && NowMs() - Startup.LoadingLastUpdate <= 150.0) return;
    Startup.LoadingLastUpdate = NowMs();
    // Each frame is a 21x6 strip at y 34, 40 or 46 of MiscBitmap, copied to (454, 307). The
    // counter then goes 0, 1, 2, 0.
    CopyToBothImages(MiscBitmap.hDC(), 235, 34 + 6 * Startup.LoadingFrame, 21, 6, 454, 307);
    Startup.LoadingFrame = Startup.LoadingFrame >= 2 ? 0 : Startup.LoadingFrame + 1;
}

bool Form_Load() {
    platform::Window& window = platform::MainWindow();
    BindTimers();
    ConnectAudio();
    SetLoadingStatusHandler(ShowLoadingProgress);
    // Activation is ignored and the game counts as inactive during loading; both are reversed only
    // at the end, once the menu is up.
    Activation.ActivationHookSuspended = true;
    AppInactive = true;
    InstallActivationHook();

    // Set before the window opens, so a display lost at any later point still keeps the game, the
    // hall of fame and the settings.
    platform::SetDisplayLostHandler(KeepEverythingOnDisplayLost);
    MeasureDesktop();
    // An already open window is reused; if none can be opened, this returns false before anything
    // is loaded.
    if (!window.IsOpen() && !window.Open("Korvane", Settings.FullScreen)) return false;
    TakeMessagesIntoTheWindow();
    platform::Canvas icon;
    if (icon.LoadBmp(base::DataFile("images/icon.bmp"))) window.SetIcon(icon, platform::kMagenta);
    window.SetCursor(platform::Cursor::Wait);
    platform::DoEvents();
    Wait(10, true);
    SleepMs(10);
    platform::DoEvents();

    InitClock();
    // The text font is needed early for the version label. A font without its sheet draws nothing, which
    // would leave every window without text: the player hears why.
    const std::string missingFont = LoadGameFonts();
    if (!missingFont.empty())
        platform::ShowMessageBox(
            platform::MessageIcon::Error, "Korvane",
            "A font picture of Korvane is missing or damaged, so texts cannot be shown: " + missingFont +
                "\r\n\r\nPlease install the game again.");
    DrawVersionLabel();
    // The loading animation's frames come from this bitmap at x 235, below the 119x34 loading
    // picture copied next to (333, 286).
    MiscBitmap.CreateFromFile(base::DataFile("images/misc/misc.bmp"));
    CopyToBothImages(MiscBitmap.hDC(), 235, 0, 119, 34, 333, 286);
    platform::DoEvents();
    // The warning only informs: loading goes on at any desktop size.
    if (Display.ScreenWidth < 800 || Display.ScreenHeight < 600) {
        platform::ShowMessageBox(platform::MessageIcon::Error, "Korvane", kResolutionMessage);
    }
    LoadSettings();
    InitAudio();
    Update_Loading_Game_Status(false);

    // A missing intro picture leaves a blank 800x600 buffer, so the reveal and the curtain still
    // have a source.
    if (!LoadFormPicture(BackBuffer, FormPicture::Intro)) BackBuffer.CreateAtSize(800, 600);
    // CurtainColumn keeps the intro's leftmost pixel column.
    if (CurtainColumn.CreateAtSize(1, 600)) CurtainColumn.hDC().Blit(0, 0, 1, 600, BackBuffer.hDC(), 0, 0);

    platform::DoEvents();
    LoadWordList(GameWordList());
    platform::DoEvents();
    LoadPatternCache(GameWordList());
    platform::DoEvents();
    if (IsSet(Audio.AudioAvailable)) LoadAudio(Settings.SoundVolume, Settings.MusicVolume);
    HideVersionLabel();
    platform::DoEvents();

    RevealScreen(BackBuffer.hDC(), 9);
    platform::DoEvents();
    // t0 is taken after the reveal. The loop below pads the graphics and data loading in 50 ms
    // waits, so the intro stays on screen for at least two seconds.
    const double t0 = NowMs();
    LoadGameGraphics();
    Dialogs().Reset();
    platform::DoEvents();
    LoadGameData();

    while (NowMs() - t0 <= 2000.0) Wait(50, true);
    CoverScreen(BackBuffer.hDC(), 4);
    platform::DoEvents();
    Start_Menu();
    platform::DoEvents();
    // Receives whether every font loaded.
    ShowWaitingMessages(missingFont.empty());

    // Input and activation are enabled only after the menu is drawn and the cursor restored.
    FormEnabled = true;
    platform::DoEvents();
    window.SetCursor(platform::Cursor::Arrow);
    Activation.ActivationHookSuspended = false;
    AppInactive = false;
    return true;
}
