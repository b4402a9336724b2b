// The game's audio rules over the mixer without a device: every step is rendered exactly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <fstream>

#include "audio/audio.h"
#include "audio/audio_test_support.h"
#include "base/clock.h"
#include "base/paths.h"
#include "platform/audio_device.h"
#include "platform/audio_mixer.h"
#include "platform/event_loop.h"

namespace {

std::deque<double> ScriptedRandoms;
double ScriptedRnd() {
    if (ScriptedRandoms.empty()) return 0.5;
    const double r = ScriptedRandoms.front();
    ScriptedRandoms.pop_front();
    return r;
}

class AudioFacade : public ::testing::Test {
  protected:
    void SetUp() override {
        savedDataDir = base::ProgramDataDir();
        Start(KORVANE_CONTENT_DIR);
    }
    void TearDown() override {
        base::UseRealClock();
        ShutdownAudio();
        base::SetProgramDataDir(savedDataDir);
        AudioHost = {};
        ScriptedRandoms.clear();
    }

    // The state InitAudio and the settings leave when a device is there and both kinds are on.
    void Start(const std::filesystem::path& content) {
        base::SetProgramDataDir(content);
        ASSERT_TRUE(platform::AudioOpenOffline());
        Audio = {};
        Audio.AudioAvailable = -1;
        Audio.SoundEnabled = -1;
        Audio.MusicEnabled = -1;
        AudioHost = {};
        AudioHost.Rnd = ScriptedRnd;
        LoadAudio(101, 101);
    }

    std::vector<int16_t> Advance(double ms) {
        std::vector<int16_t> out(2 * static_cast<size_t>(ms * platform::kMixRate / 1000));
        platform::AudioRenderOffline(out.data(), static_cast<int>(out.size() / 2));
        return out;
    }

    std::filesystem::path savedDataDir;

    static std::pair<int, int> Position(AudioHandle h) {
        int order = -1, row = -1;
        platform::AudioPosition(h, order, row);
        return {order, row};
    }
};

TEST_F(AudioFacade, LoadsEverythingAndStartsTheIntroLooped) {
    for (AudioHandle h :
         {Audio.MusicIntro, Audio.MusicGame1, Audio.MusicGame2, Audio.MusicHallOfFame, Audio.MusicComplete})
        EXPECT_NE(h, 0u);
    for (AudioHandle h : Audio.SampleHandles) EXPECT_NE(h, 0u);
    EXPECT_EQ(MusicState(Audio.MusicIntro), kAudioPlaying);
    EXPECT_GT(audio_test::Measure(Advance(2000)).left, 0.005);
}

TEST_F(AudioFacade, CompletionTuneFadesTheGameMusicBackInFromOrder1Row10) {
    Start_Game_Music();
    ASSERT_EQ(Audio.CurrentGameMusic, Audio.MusicGame1);
    EXPECT_EQ(MusicState(Audio.MusicIntro), kAudioStopped);
    PlayCompletionMusic(false, 11);
    EXPECT_EQ(platform::AudioGetVolume(Audio.MusicGame1), 20);
    EXPECT_EQ(MusicState(Audio.MusicComplete), kAudioPlaying);
    EnableMusicFade(11);
    ASSERT_TRUE(tmrMusic().Enabled());

    std::vector<int> raised;  // the game music's volume at each tick once the fade has begun
    int ticks = 0;
    while (tmrMusic().Enabled() && ticks++ < 1000) {
        Advance(50);
        const auto [order, row] = Position(Audio.MusicComplete);
        const bool handBack = order == 1 && row >= 10;
        tmrMusic_Timer();
        if (!tmrMusic().Enabled()) break;
        const int volume = platform::AudioGetVolume(Audio.MusicGame1);
        if (!handBack) {
            ASSERT_EQ(volume, 20) << "tick " << ticks;
        } else {
            raised.push_back(volume);
        }
    }
    ASSERT_EQ(raised.size(), 100u);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(raised[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(MusicState(Audio.MusicComplete), kAudioStopped);
    EXPECT_EQ(platform::AudioGetVolume(Audio.MusicGame1), 100);
    EXPECT_EQ(MusicState(Audio.MusicGame1), kAudioPlaying);
    EXPECT_EQ(Audio.MusicFadeLevel, 0);
}

TEST_F(AudioFacade, CompletionTunePerLevel) {
    struct Case {
        bool single;
        int level;
        int completeState, gameState, gameVolume;
        bool fade;
    };
    const Case cases[] = {
        {false, 1, kAudioStopped, kAudioPlaying, 100, false},
        {false, 10, kAudioStopped, kAudioPlaying, 100, false},
        {false, 11, kAudioPlaying, kAudioPlaying, 20, true},
        {false, 99, kAudioPlaying, kAudioPlaying, 20, true},
        {false, 100, kAudioPlaying, kAudioStopped, 100, false},
        {true, 3, kAudioPlaying, kAudioStopped, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "single " << c.single << " level " << c.level);
        StopMusic(Audio.MusicComplete);
        SetMusicChannelVolume(Audio.MusicGame1, 100);
        PlayMusic(Audio.MusicGame1, 0, 0, false);
        Audio.CurrentGameMusic = Audio.MusicGame1;
        PlayCompletionMusic(c.single, c.level);
        // The shell enables the fade only for the plain "level completed" window.
        if (!c.single && c.level != 100) EnableMusicFade(c.level);
        EXPECT_EQ(MusicState(Audio.MusicComplete), c.completeState);
        EXPECT_EQ(MusicState(Audio.MusicGame1), c.gameState);
        EXPECT_EQ(platform::AudioGetVolume(Audio.MusicGame1), c.gameVolume);
        EXPECT_EQ(tmrMusic().Enabled(), c.fade);
        tmrMusic().SetEnabled(false);
    }
}

TEST_F(AudioFacade, WithMusicOffScreenChangesTouchNoMusic) {
    StopMusic(Audio.MusicIntro);
    PlayMusic(Audio.MusicGame2, 0, 0, false);
    Audio.CurrentGameMusic = Audio.MusicGame2;
    Audio.MusicEnabled = 0;
    Start_Menu_Music(true, true);
    Start_Game_Music();
    Start_HoF_Music();
    PlayCompletionMusic(false, 50);
    EnableMusicFade(50);
    RotateGameMusic();
    EXPECT_EQ(MusicState(Audio.MusicIntro), kAudioStopped);
    EXPECT_EQ(MusicState(Audio.MusicHallOfFame), kAudioStopped);
    EXPECT_EQ(MusicState(Audio.MusicComplete), kAudioStopped);
    EXPECT_EQ(MusicState(Audio.MusicGame2), kAudioPlaying);
    EXPECT_EQ(platform::AudioGetVolume(Audio.MusicGame2), 100);
    EXPECT_FALSE(tmrMusic().Enabled());
}

TEST_F(AudioFacade, MusicPerScreen) {
    Start_Game_Music();
    Advance(500);
    // A short game: back on the menu the game music goes on.
    Start_Menu_Music(false, false);
    EXPECT_EQ(MusicState(Audio.MusicGame1), kAudioPlaying);
    EXPECT_EQ(MusicState(Audio.MusicIntro), kAudioStopped);
    // The intro is not playing, so a new game keeps the game music where it is.
    Start_Game_Music();
    EXPECT_GT(Position(Audio.MusicGame1).second, 0);
    Start_HoF_Music();
    EXPECT_EQ(MusicState(Audio.MusicGame1), kAudioStopped);
    EXPECT_EQ(MusicState(Audio.MusicHallOfFame), kAudioPlaying);
    // From the hall of fame the intro comes back from order 2.
    Start_Menu_Music(true, false);
    EXPECT_EQ(MusicState(Audio.MusicHallOfFame), kAudioStopped);
    EXPECT_EQ(MusicState(Audio.MusicIntro), kAudioPlaying);
    EXPECT_EQ(Position(Audio.MusicIntro), std::make_pair(2, 0));
}

// Left on the menu after a short game, for several minutes: the game music plays on to its end and the
// menu's own tune takes over; there is never more than a moment of silence. The timers run as the event
// loop runs them, on the virtual clock, in step with the mixed sound.
TEST_F(AudioFacade, MenuAfterAShortGameNeverFallsSilent) {
    base::UseVirtualClock(0.0);
    Start_Game_Music();
    Advance(20000);
    platform::RunFor(20000);
    Start_Menu_Music(false, false);
    int silentSeconds = 0;
    for (int second = 0; second < 300; ++second) {
        const auto loudness = audio_test::Measure(Advance(1000));
        platform::RunFor(1000);
        silentSeconds = loudness.left + loudness.right < 0.002 ? silentSeconds + 1 : 0;
        ASSERT_LT(silentSeconds, 3) << "silent from second " << second - 2 << " on the menu";
    }
    EXPECT_EQ(MusicState(Audio.MusicIntro), kAudioPlaying);
    // From the menu a new game finds the menu's tune and starts its music.
    Start_Game_Music();
    EXPECT_EQ(MusicState(Audio.MusicGame1), kAudioPlaying);
}

TEST_F(AudioFacade, DeactivationPausesAndActivationResumesFromTheSamePlace) {
    Advance(1500);
    PauseAllMusic();
    EXPECT_EQ(MusicState(Audio.MusicIntro), kAudioPaused);
    const auto before = Position(Audio.MusicIntro);
    for (int16_t v : Advance(1000)) ASSERT_EQ(v, 0);
    EXPECT_EQ(Position(Audio.MusicIntro), before);
    ResumeAllMusic();
    EXPECT_EQ(MusicState(Audio.MusicIntro), kAudioPlaying);
    Advance(100);
    const auto after = Position(Audio.MusicIntro);
    EXPECT_EQ(after.first, before.first);
    EXPECT_LE(after.second - before.second, 1);
    // Stopped tunes stay stopped through a pause and resume.
    EXPECT_EQ(MusicState(Audio.MusicHallOfFame), kAudioStopped);
}

TEST_F(AudioFacade, GameMusicAlternatesWhenOneEnds) {
    Start_Game_Music();
    PlayMusic(Audio.MusicGame1, 8, 48, false);  // near the end of the last order
    int seconds = 0;
    while (Audio.CurrentGameMusic == Audio.MusicGame1 && seconds++ < 30) {
        Advance(1000);
        RotateGameMusic();
    }
    EXPECT_EQ(Audio.CurrentGameMusic, Audio.MusicGame2);
    EXPECT_EQ(MusicState(Audio.MusicGame2), kAudioPlaying);
    EXPECT_EQ(MusicState(Audio.MusicGame1), kAudioStopped);
    // A paused game music is left alone.
    PauseGameMusic();
    RotateGameMusic();
    EXPECT_EQ(MusicState(Audio.MusicGame2), kAudioPaused);
    EXPECT_EQ(Audio.CurrentGameMusic, Audio.MusicGame2);
    ResumeGameMusic();
    EXPECT_EQ(MusicState(Audio.MusicGame2), kAudioPlaying);
}

TEST_F(AudioFacade, FadeEndsAtOnceWhenTheTuneIsPausedOrTheWindowHidden) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "window hidden" : "tune paused");
        Start_Game_Music();
        PlayMusic(Audio.MusicGame1, 0, 0, false);
        PlayCompletionMusic(false, 30);
        EnableMusicFade(30);
        static bool visible;
        visible = !hidden;
        AudioHost.MainWindowVisible = [] { return visible; };
        if (!hidden) PauseGameMusic();
        tmrMusic_Timer();
        EXPECT_FALSE(tmrMusic().Enabled());
        EXPECT_EQ(platform::AudioGetVolume(Audio.MusicGame1), 100);
        if (!hidden) {
            EXPECT_EQ(MusicState(Audio.MusicComplete), kAudioStopped);
        }
        AudioHost.MainWindowVisible = nullptr;
        ResumeGameMusic();
    }
}

TEST_F(AudioFacade, EffectsFollowTheSoundSettingAndTheirRandomPan) {
    StopMusic(Audio.MusicIntro);
    Audio.SoundEnabled = 0;  // a sound volume of 9 or less
    PlaySample(kSoundPickUp);
    EXPECT_EQ(platform::AudioActivePlaybacks(Audio.SampleHandles[kSoundPickUp]), 0);
    for (int16_t v : Advance(100)) ASSERT_EQ(v, 0);

    Audio.SoundEnabled = -1;
    ScriptedRandoms = {0.0};  // pan -50
    PlaySample(kSoundPutDownFirst);
    auto left = audio_test::Measure(Advance(100));
    EXPECT_GT(left.left, left.right * 1.5);
    ScriptedRandoms = {0.99999};  // pan 50
    PlaySample(kSoundPutDownFirst);
    auto right = audio_test::Measure(Advance(100));
    EXPECT_GT(right.right, right.left * 1.5);
    Advance(500);

    // Put-down: one number picks one of the four samples, a second one the pan.
    ScriptedRandoms = {0.0, 0.5, 0.26, 0.5, 0.51, 0.5, 0.99, 0.5};
    for (int i = 0; i < 4; ++i) PlayPutDownSample();
    for (int i = 10; i <= 13; ++i) EXPECT_EQ(platform::AudioActivePlaybacks(Audio.SampleHandles[i]), 1) << i;
    EXPECT_TRUE(ScriptedRandoms.empty());
}

TEST_F(AudioFacade, VolumePreviewRestartsOnlyWhenNotPlaying) {
    PreviewSample(4);
    EXPECT_EQ(SampleState(4), kAudioPlaying);
    Advance(500);
    PreviewSample(4);  // still playing: left alone, not stacked
    EXPECT_EQ(platform::AudioActivePlaybacks(Audio.SampleHandles[4]), 1);
    StopSample(4);
    EXPECT_EQ(SampleState(4), kAudioStopped);
}

TEST_F(AudioFacade, TunesThatFailToLoadAreSilentlyNeverHeard) {
    ShutdownAudio();
    const auto dir =
        std::filesystem::temp_directory_path() / ("korvane_audio_broken_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "music");
    std::ofstream(dir / "music" / "intro.xm") << "garbage";
    std::ofstream(dir / "music" / "complete.xm") << "";
    Start(dir);
    EXPECT_EQ(Audio.MusicIntro, 0u);
    EXPECT_EQ(Audio.MusicComplete, 0u);
    EXPECT_NE(Audio.SampleHandles[0], 0u);
    Start_Game_Music();
    Start_HoF_Music();
    Start_Menu_Music(true, true);
    PlayCompletionMusic(false, 40);
    EnableMusicFade(40);
    tmrMusic_Timer();
    // Nothing to hand back from: the game music is not left turned down.
    EXPECT_FALSE(tmrMusic().Enabled());
    PauseAllMusic();
    ResumeAllMusic();
    for (int16_t v : Advance(500)) ASSERT_EQ(v, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
