#include "shell/shutdown.h"

#include "audio/audio.h"
#include "base/paths.h"
#include "engine/flags.h"
#include "engine/local_hof.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "shell/activation.h"
#include "shell/display.h"
#include "shell/settings.h"

// Settings and the hall of fame are written as the game closes; the player hears once if they were lost.
constexpr const char* kExitSaveFailedMessage =
    "Korvane could not save your settings or hall of fame.\r\n\r\n"
    "Please check that your configuration and data folders can be written to and that the disk is not full.";

void Form_Unload() {
    const bool hallOfFameSaved = SaveHallOfFame();
    platform::DoEvents();
    if (IsSet(Audio.AudioAvailable)) ShutdownAudio();
    platform::DoEvents();
    RemoveActivationHook();
    // Neither a forced full screen nor this run's command line is the player's standing choice.
    Settings.FullScreen = FullScreenToStore();
    const bool settingsSaved = SaveSettings();
    if (!hallOfFameSaved || !settingsSaved) platform::ShowMessageBox("Korvane", kExitSaveFailedMessage);
    platform::QuitEventLoop();
}
