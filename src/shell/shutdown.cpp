#include "shell/shutdown.h"

#include "audio/audio.h"
#include "base/paths.h"
#include "engine/flags.h"
#include "engine/local_hof.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "session/game_session.h"
#include "shell/activation.h"
#include "shell/close_save.h"
#include "shell/display.h"
#include "shell/settings.h"

// The game in play, the hall of fame and the settings are written as the game closes; the player hears
// once if any of them was lost.
constexpr const char* kExitSaveFailedMessage =
    "Korvane could not save your game, settings or hall of fame.\r\n\r\n"
    "Please check that your configuration and data folders can be written to and that the disk is not full.";

namespace {

bool SaveSettingsOnClose() {
    // Neither a forced full screen nor this run's command line is the player's standing choice.
    Settings.FullScreen = FullScreenToStore();
    return SaveSettings();
}

}  // namespace

void Form_Unload() {
    // A second close (the button again, another signal) while the first one saves changes nothing.
    if (Startup.Closing) return;
    Startup.Closing = true;
    const bool gameSaved = SaveGameOnClose();
    const bool hallOfFameSaved = SaveHallOfFame(HallOfFame);
    platform::DoEvents();
    if (IsSet(Audio.AudioAvailable)) ShutdownAudio();
    platform::DoEvents();
    RemoveActivationHook();
    const bool settingsSaved = SaveSettingsOnClose();
    if (!gameSaved || !hallOfFameSaved || !settingsSaved)
        platform::ShowMessageBox(platform::MessageIcon::Error, "Korvane", kExitSaveFailedMessage);
    platform::QuitEventLoop();
}

void KeepEverythingOnDisplayLost() {
    SaveGameOnClose();
    SaveHallOfFame(HallOfFame);
    SaveSettingsOnClose();
}
