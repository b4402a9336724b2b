#include "shell/windows/options_windows.h"

#include <array>
#include <string>

#include "audio/audio.h"
#include "audio/speech.h"
#include "dialogs/dialog_window.h"
#include "engine/local_hof.h"
#include "play/game_clock.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/activation.h"
#include "shell/display.h"
#include "shell/screen_returns.h"
#include "shell/settings.h"
#include "shell/windows/window_building.h"

namespace {

// The options' check boxes, added in this order (each takes the next free box): two columns, the long
// label on a row of its own. The keys walk them by position.
enum OptionBox { kBoxFullScreen, kBoxShowHints, kBoxInternet, kBoxShowClock, kBoxReduceMotion, kBoxSpeak };

void AddOptionBox(OptionBox box, int x, int y, int width, bool checked, const std::string& label) {
    AddCheckBox(0, x, y, width);
    SetCheckBox(0, box, checked, false);
    CheckBoxes[0][box].Label = label;
    Text(label, x + 35, y - 3);
}

bool Ticked(OptionBox box) { return IsSet(CheckBoxes[0][box].Checked); }

}  // namespace

void OpenOptionsWindow() {
    constexpr int kHeight = 535;
    BuildWindow(0, 440, kHeight, TitlePicture::Options, kCommandCancel | kCommandOk);
    AddButtons2(0, kHeight - 135, kCommandClearHallOfFame);
    // Without a sound device the sliders show the stored volumes but do not react, and say why.
    const bool sound = IsSet(Audio.AudioAvailable);
    const std::string off = sound ? "" : kSoundOffLabel;
    Centred("Sound FX Volume" + off, 100);
    AddSlider(0, 80, 135);
    Centred("Music Volume" + off, 170);
    AddSlider(0, 80, 205);
    SliderLabels[0] = {"Sound FX Volume" + off, "Music Volume" + off};
    const std::array<int32_t, 2> volumes{Settings.SoundVolume, Settings.MusicVolume};
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        SliderEntry& slider = Sliders[0][i];
        slider.Value = static_cast<float>(volumes[i]);
        slider.KnobOffset = (slider.Value - 1) * slider.PixelsPerUnit;
        DrawSliderKnob(0, static_cast<int>(i), false);
        if (!sound) slider.InUse = kFalse;
    }
    if (sound) Audio.OptionsMusicEnabled = Audio.MusicEnabled;
    AddOptionBox(kBoxFullScreen, 70, 250, 130, Settings.FullScreen, "Full Screen");
    AddOptionBox(kBoxShowHints, 70, 285, 137, Settings.ShowHints, "Show Hints");
    AddOptionBox(kBoxInternet, 70, 355, 253, Settings.InternetAlwaysConnected, "Internet Always Connected");
    AddOptionBox(kBoxShowClock, 250, 250, 130, Settings.ShowClock, "Show Clock");
    AddOptionBox(kBoxReduceMotion, 250, 285, 150, Settings.ReduceMotion, "Reduce Motion");
    // Without a voice the box still writes the announcements to the speech log.
    AddOptionBox(kBoxSpeak, 70, 320, 300, Settings.Speak,
                 SpeechVoiceReady() ? "Speak" : "Speak (no voice installed)");
    // Drawn but inert where the player cannot switch the display.
    if (!Display.GameModeAvailable) CheckBoxes[0][kBoxFullScreen].InUse = kFalse;
    ShowKeyed(0, WindowKey::Options);
}

void OptionsCommand(int32_t command) {
    if (DialogCommand2 == kCommandClearHallOfFame) {
        DialogCommand2 = 0;
        OpenHofClearWindow();
        DialogCommand = 0;
        return;
    }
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
            if (Settings.MusicVolume < 10) {
                for (AudioHandle tune :
                     {Audio.MusicIntro, Audio.MusicGame1, Audio.MusicGame2, Audio.MusicComplete})
                    StopMusic(tune);
            } else if (IsSet(Audio.OptionsMusicEnabled)) {
                Audio.CurrentGameMusic = Audio.MusicGame1;
            }
        }
        Settings.ShowHints = Ticked(kBoxShowHints);
        Settings.InternetAlwaysConnected = Ticked(kBoxInternet);
        Settings.ShowClock = Ticked(kBoxShowClock);
        Settings.ReduceMotion = Ticked(kBoxReduceMotion);
        Settings.Speak = Ticked(kBoxSpeak);
        ApplySettings();
        if (InGame) Draw_Time();
        SwitchFullScreen(Ticked(kBoxFullScreen));
        // Kept at once, so a crash or a killed session does not lose them (the exit writes them again).
        const bool fullScreenNow = Settings.FullScreen;
        Settings.FullScreen = FullScreenToStore();
        SaveSettings();
        Settings.FullScreen = fullScreenNow;
    }
    if (InGame) ResumePlay();
}

void OpenHofClearWindow() {
    BuildWindow(1, 420, 260, TitlePicture::HallOfFameTitle, kCommandYes | kCommandNo);
    DrawDialogText(1, "Are you sure you want to clear all", 60, 100);
    DrawDialogText(1, "local Hall of Fame results?", 60, 123);
    ShowKeyed(1, WindowKey::HofClear);
}

void HofClearCommand(int32_t command) {
    CloseDialogWindow(1);
    if (command == kCommandYes) {
        ResetHallOfFame(HallOfFame, Game().Dice);
        SaveHallOfFame(HallOfFame);
    }
    DialogCommand = 0;
    CurrentDialog = WindowKey::Options;
}
