// The mixer driven without a device: exact, fast checks of effects and tunes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "audio/audio_test_support.h"
#include "platform/audio_mixer.h"

using namespace platform;
using audio_test::Measure;
using audio_test::SineWav;

namespace {

std::unique_ptr<Sample> MakeSample(int frames, int maxPlaybacks = 3, int rate = 22050) {
    auto s = std::make_unique<Sample>();
    const auto wav = SineWav(frames, rate);
    EXPECT_TRUE(DecodeWav(wav.data(), wav.size(), *s));
    s->maxPlaybacks = maxPlaybacks;
    return s;
}

std::vector<int16_t> Render(AudioMixer& m, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(2 * frames));
    m.Render(out.data(), frames);
    return out;
}

TEST(AudioMixer, EffectSoundsAndPanFavoursItsSide) {
    struct Case {
        int pan;
        int louder;  // -1 left, 0 equal, 1 right
    };
    for (const Case c : {Case{-50, -1}, Case{50, 1}, Case{0, 0}, Case{kPanKeep, 0}, Case{-100, -1}}) {
        AudioMixer m;
        const uint32_t h = m.AddSample(MakeSample(4410));
        ASSERT_TRUE(m.PlaySample(h, c.pan));
        const auto level = Measure(Render(m, 4000));
        SCOPED_TRACE(c.pan);
        EXPECT_GT(std::max(level.left, level.right), 0.1);
        if (c.louder < 0) {
            EXPECT_GT(level.left, level.right * 1.5);
        } else if (c.louder > 0) {
            EXPECT_GT(level.right, level.left * 1.5);
        } else {
            EXPECT_DOUBLE_EQ(level.left, level.right);
        }
    }
}

TEST(AudioMixer, GlobalVolumeZeroSilencesEffectsAndMusic) {
    AudioMixer m;
    const uint32_t s = m.AddSample(MakeSample(4410));
    const uint32_t t = m.AddTune(LoadTuneFile(audio_test::MusicFile("complete.xm")));
    ASSERT_NE(t, 0u);
    m.SetSampleVolume(0);
    m.SetMusicVolume(0);
    m.PlaySample(s, 0);
    m.PlayTune(t, 0, 0, false);
    for (int16_t v : Render(m, 8000)) ASSERT_EQ(v, 0);
    // The same mix at full volume is audible, so the silence above came from the volumes.
    m.SetSampleVolume(100);
    m.SetMusicVolume(100);
    EXPECT_GT(Measure(Render(m, 2000)).left, 0.01);
}

TEST(AudioMixer, FourthPlaybackReplacesTheOldest) {
    AudioMixer m;
    const int length = 4410;  // 44,100 Hz source: one source frame per output frame
    const uint32_t h = m.AddSample(MakeSample(length, 3, kMixRate));
    m.PlaySample(h, 0);
    Render(m, length / 2);
    m.PlaySample(h, 0);
    m.PlaySample(h, 0);
    m.PlaySample(h, 0);
    EXPECT_EQ(m.ActivePlaybacks(h), 3);
    // Had the first playback survived it would end now; the three younger ones keep sounding.
    Render(m, length / 2 + 10);
    EXPECT_EQ(m.ActivePlaybacks(h), 3);
    Render(m, length);
    EXPECT_EQ(m.ActivePlaybacks(h), 0);
    EXPECT_EQ(m.State(h), ChannelState::Stopped);
}

TEST(AudioMixer, StopEndsEveryPlaybackOfAnEffect) {
    AudioMixer m;
    const uint32_t h = m.AddSample(MakeSample(22050));
    m.PlaySample(h, -20);
    m.PlaySample(h, 20);
    EXPECT_EQ(m.State(h), ChannelState::Playing);
    m.Stop(h);
    EXPECT_EQ(m.ActivePlaybacks(h), 0);
    for (int16_t v : Render(m, 1000)) ASSERT_EQ(v, 0);
}

TEST(AudioMixer, DecodesPlainPcmAndRejectsDamagedWaves) {
    Sample s;
    const auto stereo8 = SineWav(100, 11025, 2, 8);
    ASSERT_TRUE(DecodeWav(stereo8.data(), stereo8.size(), s));
    EXPECT_EQ(s.pcm.size(), 100u);
    EXPECT_EQ(s.step, (uint64_t{11025} << 32) / kMixRate);

    auto good = SineWav(100);
    std::vector<std::vector<uint8_t>> bad = {
        {},
        std::vector<uint8_t>(good.begin(), good.begin() + 20),  // cut inside the format chunk
        SineWav(100, 22050, 1, 24),                             // 24-bit is not played
        SineWav(100, 22050, 3, 16),                             // three channels
    };
    auto notRiff = good;
    notRiff[0] = 'X';
    bad.push_back(notRiff);
    auto compressed = good;
    compressed[20] = 2;  // format tag other than PCM
    bad.push_back(compressed);
    for (size_t i = 0; i < bad.size(); ++i) {
        Sample out;
        EXPECT_FALSE(DecodeWav(bad[i].data(), bad[i].size(), out)) << "case " << i;
    }
    // A data chunk that claims more than the file holds is cut to what is there.
    auto longClaim = good;
    longClaim[40] = 0xff;
    Sample cut;
    ASSERT_TRUE(DecodeWav(longClaim.data(), longClaim.size(), cut));
    EXPECT_EQ(cut.pcm.size(), 100u);
}

TEST(AudioMixer, TuneFileThatIsNotAModuleDoesNotLoad) {
    const auto path =
        std::filesystem::temp_directory_path() / ("korvane_not_a_tune_" + std::to_string(getpid()) + ".xm");
    std::ofstream(path) << "this is not a tracker module";
    EXPECT_EQ(LoadTuneFile(path), nullptr);
    EXPECT_EQ(LoadTuneFile(path.string() + ".missing"), nullptr);
    std::filesystem::remove(path);
    AudioMixer m;
    EXPECT_EQ(m.AddTune(nullptr), 0u);
    EXPECT_FALSE(m.PlayTune(0, 0, 0, false));
}

// A loaded tune holds only its file until it first plays: its module is built then.
TEST(AudioMixer, TuneIsBuiltWhenItFirstPlays) {
    AudioMixer m;
    const uint32_t tune = m.AddTune(LoadTuneFile(audio_test::MusicFile("complete.xm")));
    ASSERT_NE(m.UnbuiltTune(tune), nullptr);
    int order = -1, row = -1;
    EXPECT_TRUE(m.Position(tune, order, row));
    EXPECT_EQ(order * 1000 + row, 0);
    EXPECT_EQ(m.State(tune), ChannelState::Stopped);
    EXPECT_TRUE(m.PlayTune(tune, 0, 0, false));
    EXPECT_EQ(m.UnbuiltTune(tune), nullptr);
    EXPECT_EQ(m.State(tune), ChannelState::Playing);
}

// The ring between the music thread and the device: it wraps round, never takes more than it has room
// for, never gives more than it holds, and keeps the frames in order.
TEST(MusicRing, FramesComeOutInOrderAcrossTheWrap) {
    MusicRing ring(5);
    std::vector<float> in, out;
    float next = 0;
    const auto write = [&](int frames) {
        in.clear();
        for (int i = 0; i < 2 * frames; ++i) in.push_back(next++);
        ring.Write(in.data(), frames);
    };
    write(4);
    out.assign(6, -1);
    EXPECT_EQ(ring.Read(out.data(), 3), 3);
    EXPECT_EQ(out, (std::vector<float>{0, 1, 2, 3, 4, 5}));
    write(6);  // room for 4 of them: 2 before the end, 2 round it
    EXPECT_EQ(ring.Available(), 5);
    EXPECT_EQ(ring.Free(), 0);
    out.assign(12, -1);
    EXPECT_EQ(ring.Read(out.data(), 6), 5);
    EXPECT_EQ(out, (std::vector<float>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1, -1}));
    write(2);
    ring.Clear();
    EXPECT_EQ(ring.Available(), 0);
    EXPECT_EQ(ring.Read(out.data(), 1), 0);
}

class TuneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tune = m.AddTune(LoadTuneFile(audio_test::MusicFile("complete.xm")));
        ASSERT_NE(tune, 0u);
    }
    AudioMixer m;
    uint32_t tune = 0;
};

TEST_F(TuneTest, OrderAndRowAdvanceAsItPlays) {
    m.PlayTune(tune, 0, 0, false);
    int order = -1, row = -1;
    ASSERT_TRUE(m.Position(tune, order, row));
    EXPECT_EQ(order, 0);
    EXPECT_EQ(row, 0);
    Render(m, kMixRate);  // one second: several rows
    m.Position(tune, order, row);
    EXPECT_EQ(order, 0);
    EXPECT_GT(row, 4);
    Render(m, 4 * kMixRate);
    m.Position(tune, order, row);
    EXPECT_EQ(order, 1);
    // Starting from a position begins there.
    m.PlayTune(tune, 1, 10, false);
    m.Position(tune, order, row);
    EXPECT_EQ(order, 1);
    EXPECT_EQ(row, 10);
}

TEST_F(TuneTest, PausedTuneKeepsItsPositionAndResumesFromIt) {
    m.PlayTune(tune, 0, 0, false);
    Render(m, kMixRate);
    ASSERT_TRUE(m.Pause(tune));
    EXPECT_EQ(m.State(tune), ChannelState::Paused);
    int order = 0, row = 0;
    m.Position(tune, order, row);
    const auto silent = Render(m, kMixRate);
    for (int16_t v : silent) ASSERT_EQ(v, 0);
    int order2 = 0, row2 = 0;
    m.Position(tune, order2, row2);
    EXPECT_EQ(order2, order);
    EXPECT_EQ(row2, row);
    ASSERT_TRUE(m.Resume(tune));
    EXPECT_EQ(m.State(tune), ChannelState::Playing);
    EXPECT_GT(Measure(Render(m, 4410)).left, 0.001);
    m.Position(tune, order2, row2);
    EXPECT_EQ(order2, order);
    EXPECT_LE(row2, row + 2);  // continued from where it was, not from the start
    EXPECT_GE(row2, row);
    EXPECT_FALSE(m.Resume(tune));  // only a paused tune resumes
}

TEST_F(TuneTest, PlayOnceEndsStoppedLoopedKeepsPlaying) {
    m.PlayTune(tune, 0, 0, false);
    Render(m, 20 * kMixRate);  // the tune is about 12 seconds long
    EXPECT_EQ(m.State(tune), ChannelState::Stopped);
    for (int16_t v : Render(m, 1000)) ASSERT_EQ(v, 0);

    m.PlayTune(tune, 0, 0, true);  // played again after its end, this time looped
    Render(m, 20 * kMixRate);
    EXPECT_EQ(m.State(tune), ChannelState::Playing);
    EXPECT_GT(Measure(Render(m, 4410)).left + Measure(Render(m, 44100)).left, 0.001);
}

TEST_F(TuneTest, OwnVolumeScalesTheTune) {
    m.PlayTune(tune, 0, 0, false);
    const double full = Measure(Render(m, kMixRate)).left;
    m.PlayTune(tune, 0, 0, false);
    m.SetVolume(tune, 20);
    EXPECT_EQ(m.Volume(tune), 20);
    const double quiet = Measure(Render(m, kMixRate)).left;
    EXPECT_NEAR(quiet / full, 0.2, 0.01);
}

// With the music decoded ahead, as the device plays it: a paused tune goes on from the last frame heard,
// not from the end of what was decoded ahead, and a volume change reaches what was decoded before it.
TEST_F(TuneTest, DecodedAheadResumesWhereHeardAndTakesVolumeAtOnce) {
    AudioMixer straight;
    const uint32_t same = straight.AddTune(LoadTuneFile(audio_test::MusicFile("complete.xm")));
    straight.DecodeMusicAhead();
    straight.PlayTune(same, 0, 0, false);
    ASSERT_TRUE(straight.DecodeAhead());
    Render(straight, 1024);
    const auto expected = Render(straight, 1024);
    ASSERT_GT(Measure(expected).left, 0.001);

    m.DecodeMusicAhead();
    m.PlayTune(tune, 0, 0, false);
    ASSERT_TRUE(m.DecodeAhead());
    Render(m, 1024);
    ASSERT_TRUE(m.Pause(tune));
    EXPECT_FALSE(m.DecodeAhead());
    for (int16_t v : Render(m, 1024)) ASSERT_EQ(v, 0);
    ASSERT_TRUE(m.Resume(tune));
    EXPECT_EQ(Render(m, 1024), expected);

    m.SetVolume(tune, 0);
    for (int16_t v : Render(m, 1024)) ASSERT_EQ(v, 0);
    m.SetVolume(tune, 100);
    m.SetMusicVolume(0);
    for (int16_t v : Render(m, 1024)) ASSERT_EQ(v, 0);
}

}  // namespace

// Speech plays at the effects' volume, and a new announcement cuts the one still playing.
TEST(AudioMixer, SpeechPlaysAtTheEffectsVolumeAndIsCutByTheNext) {
    AudioMixer m;
    const std::vector<int16_t> loud(44100, 16000), quiet(4410, -8000);
    EXPECT_TRUE(m.Say(loud, 44100).empty());
    EXPECT_TRUE(m.Saying());
    std::vector<int16_t> out = Render(m, 100);
    EXPECT_NEAR(out[2 * 50], 16000, 1);
    EXPECT_NEAR(out[2 * 50 + 1], 16000, 1);

    EXPECT_EQ(m.Say(quiet, 44100).size(), loud.size()) << "the cut speech comes back to be freed";
    out = Render(m, 100);
    EXPECT_NEAR(out[0], -8000, 1) << "the new one starts at once";
    m.SetSampleVolume(50);
    out = Render(m, 100);
    EXPECT_NEAR(out[0], -4000, 1);
    Render(m, 4410);
    EXPECT_FALSE(m.Saying()) << "it ends with its last sample";
    for (int16_t v : Render(m, 100)) ASSERT_EQ(v, 0);
}
