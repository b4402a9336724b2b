// Without the speech library the synthesiser says why and stays closed. (The library itself is exercised by
// the spoken-play tests: it keeps one state per process, so a second synthesiser here would close theirs.)
#include "platform/speech_synth.h"

#include <gtest/gtest.h>

TEST(SpeechSynth, WithoutTheLibraryItSaysWhyAndStaysSilent) {
    platform::SpeechSynth synth;
    std::string reason;
    EXPECT_FALSE(synth.Open("", reason, "libkorvane-no-such-speech.so.1"));
    EXPECT_EQ(reason, "the speech library eSpeak NG is not installed");
    EXPECT_FALSE(synth.IsOpen());
    const platform::SpeechPcm pcm = synth.Synthesize("row 3, column 5, fits");
    EXPECT_TRUE(pcm.samples.empty());
}
