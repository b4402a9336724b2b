#include "shell/windows/options_windows.h"

#include <array>
#include <string>

#include "audio/audio.h"
#include "dialogs/dialog_window.h"
#include "engine/local_hof.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/activation.h"
#include "shell/display.h"
#include "shell/screen_returns.h"
#include "shell/settings.h"
#include "shell/windows/window_building.h"

void OpenOptionsWindow() {
    BuildWindow(0, 440, 500, TitlePicture::Options, kCommandCancel | kCommandOk);
    AddButtons2(0, 500 - 135, kCommandClearHallOfFame);
    // Without a sound device the sliders show the stored volumes but do not react, and say why.
    const bool sound = IsSet(Audio.AudioAvailable);
    const std::string off = sound ? "" : kSoundOffLabel;
    Centred("Sound FX Volume" + off, 100);
    AddSlider(0, 80, 135);
    Centred("Music Volume" + off, 170);
    AddSlider(0, 80, 205);
    const std::array<int32_t, 2> volumes{Settings.SoundVolume, Settings.MusicVolume};
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        SliderEntry& slider = Sliders[0][i];
        slider.Value = static_cast<float>(volumes[i]);
        slider.KnobOffset = (slider.Value - 1) * slider.PixelsPerUnit;
        DrawSliderKnob(0, static_cast<int>(i), false);
        if (!sound) slider.InUse = kFalse;
    }
    if (sound) Audio.OptionsMusicEnabled = Audio.MusicEnabled;
    AddCheckBox(0, 100, 250, 130);
    SetCheckBox(0, 0, Settings.FullScreen, false);
    Text("Full Screen", 135, 247);
    AddCheckBox(0, 100, 285, 137);
    SetCheckBox(0, 1, Settings.ShowHints, false);
    Text("Show Hints", 135, 282);
    AddCheckBox(0, 100, 320, 253);
    SetCheckBox(0, 2, Settings.InternetAlwaysConnected, false);
    Text("Internet Always Connected", 135, 317);
    // Drawn but inert where the player cannot switch the display.
    if (!Display.GameModeAvailable) CheckBoxes[0][0].InUse = kFalse;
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
        Settings.ShowHints = IsSet(CheckBoxes[0][1].Checked);
        Settings.InternetAlwaysConnected = IsSet(CheckBoxes[0][2].Checked);
        ApplySettings();
        SwitchFullScreen(IsSet(CheckBoxes[0][0].Checked));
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
        ResetHallOfFame(Game().Dice);
        SaveHallOfFame();
    }
    DialogCommand = 0;
    CurrentDialog = WindowKey::Options;
}
