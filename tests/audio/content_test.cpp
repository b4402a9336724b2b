// The built sound content: effects of the lengths and format the game expects, tunes of the right shape.
#include <gtest/gtest.h>

#include <cstring>

#include "audio/audio.h"
#include "audio/audio_test_support.h"
#include "platform/audio_mixer.h"

namespace {

uint32_t Read32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

TEST(SoundContent, FourteenEffectsOfTheListedLengths) {
    const int lengthMs[14] = {110, 116, 174, 1788, 2310, 1910, 110, 110, 453, 139, 174, 174, 215, 186};
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        const auto wav = SampleResource(i);
        ASSERT_GE(wav.size(), 44u);
        ASSERT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
        ASSERT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(Read16(wav.data() + 20), 1);  // PCM
        EXPECT_EQ(Read16(wav.data() + 22), 1);  // mono
        EXPECT_EQ(Read32(wav.data() + 24), 22050u);
        EXPECT_EQ(Read16(wav.data() + 34), 16);
        const uint32_t frames = Read32(wav.data() + 40) / 2;
        EXPECT_NEAR(frames * 1000.0 / 22050, lengthMs[i], 0.5);
        int peak = 0;
        for (uint32_t f = 0; f < frames; ++f)
            peak = std::max(peak, std::abs(static_cast<int16_t>(Read16(wav.data() + 44 + 2 * f))));
        EXPECT_GT(peak, 8000);   // clearly audible
        EXPECT_LT(peak, 30000);  // headroom for three at once with the music
    }
    EXPECT_TRUE(SampleResource(14).empty());
}

// Seconds a tune plays from the start, or the cap when it is still playing then.
int PlayedSeconds(const char* name, bool loop, int cap) {
    platform::AudioMixer m;
    const uint32_t t = m.AddTune(platform::LoadTuneFile(audio_test::MusicFile(name)));
    if (!t) return -1;
    m.PlayTune(t, 0, 0, loop);
    std::vector<int16_t> block(2 * platform::kMixRate);
    int seconds = 0;
    while (m.State(t) == platform::ChannelState::Playing && seconds < cap) {
        m.Render(block.data(), platform::kMixRate);
        ++seconds;
    }
    return seconds;
}

TEST(SoundContent, GameTunesLastOneToTwoMinutesOthersLoop) {
    for (const char* name : {"bgmusic1.xm", "bgmusic2.xm"}) {
        const int s = PlayedSeconds(name, false, 200);
        EXPECT_GE(s, 60) << name;
        EXPECT_LE(s, 120) << name;
    }
    EXPECT_LT(PlayedSeconds("complete.xm", false, 60), 30);
    for (const char* name : {"intro.xm", "hallfame.xm"})
        EXPECT_EQ(PlayedSeconds(name, true, 100), 100) << name;
}

}  // namespace
