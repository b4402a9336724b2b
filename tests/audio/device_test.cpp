// The real SDL device path: no device at all, and the disk driver to read back what was mixed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio.h"
#include "audio/audio_test_support.h"
#include "base/paths.h"
#include "engine/flags.h"
#include "platform/audio_device.h"
#include "platform/message_box.h"

namespace {

class AudioDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        savedDriver = driver ? driver : "";
        savedDataDir = base::ProgramDataDir();
        platform::SetMessageBoxSink(
            [this](platform::MessageIcon icon, const std::string& title, const std::string& text) {
                messages.push_back(title + "|" + text);
                icons.push_back(icon);
            });
        Audio = {};
        AudioHost = {};
    }
    void TearDown() override {
        ShutdownAudio();
        platform::SetMessageBoxSink(nullptr);
        base::SetProgramDataDir(savedDataDir);
        if (savedDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    }
    std::string savedDriver;
    std::filesystem::path savedDataDir;
    std::vector<std::string> messages;
    std::vector<platform::MessageIcon> icons;
};

TEST_F(AudioDevice, NoDeviceShowsItsErrorThenRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    Audio.SoundEnabled = -1;
    Audio.MusicEnabled = -1;
    InitAudio();
    EXPECT_EQ(Audio.AudioAvailable, 0);
    EXPECT_EQ(Audio.SoundEnabled, 0);
    EXPECT_EQ(Audio.MusicEnabled, 0);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Error|Can't initialize sound device\n\nError Code : 3");
    EXPECT_EQ(messages[1],
              "Korvane|Didn't find any sound card on this computer.\n"
              "Korvane won't be able to play any music and sounds.");
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0], platform::MessageIcon::Warning);
    EXPECT_EQ(icons[1], platform::MessageIcon::Error);
    EXPECT_FALSE(platform::AudioIsOpen());
    EXPECT_EQ(platform::AudioLastError(), platform::kAudioErrorDevice);
}

TEST_F(AudioDevice, DiskDriverRecordsAnEffect) {
    const auto file =
        std::filesystem::temp_directory_path() / ("korvane_disk_audio_" + std::to_string(getpid()) + ".raw");
    std::filesystem::remove(file);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    InitAudio();
    ASSERT_EQ(Audio.AudioAvailable, -1);
    EXPECT_TRUE(messages.empty());
    Audio.SoundEnabled = -1;
    Audio.MusicEnabled = 0;
    base::SetProgramDataDir(KORVANE_CONTENT_DIR);
    LoadAudio(101, 1);
    // The driver writes in real time: wait until half a second after the effect started is on disk.
    const auto fileSize = [&] {
        return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
    };
    const uintmax_t start = fileSize();
    PlaySample(kSoundBonusFound);
    constexpr uintmax_t kHalfSecond = 44100 * 4 / 2;
    for (int i = 0; i < 1000 && fileSize() < start + kHalfSecond; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ShutdownAudio();
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), start + kHalfSecond);
    int loud = 0;
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        const auto v =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
        if (std::abs(v) > 1000) ++loud;
    }
    EXPECT_GT(loud, 100);
    std::filesystem::remove(file);
}

// With a device the music is decoded ahead on its own thread: it reaches the device's output, and once a
// tune is stopped nothing of what was decoded ahead of it is heard. With nothing left to play the device
// rests (no more blocks are mixed) until the next sound, an effect or speech, which is heard.
TEST_F(AudioDevice, MusicDecodedAheadStopsAtOnceAndTheDeviceRestsUntilTheNextSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(platform::AudioOpen());
    platform::AudioSetMusicVolume(100);
    platform::AudioSetSampleVolume(100);
    const uint32_t tune = platform::AudioLoadTune(audio_test::MusicFile("intro.xm"));
    ASSERT_NE(tune, 0u);
    const auto wav = audio_test::SineWav(4410, 22050);
    const uint32_t effect = platform::AudioLoadSample(wav.data(), wav.size(), 1);
    ASSERT_NE(effect, 0u);
    std::mutex lock;
    std::vector<int> peaks;  // the loudest sample of each block leaving the mixer
    platform::AudioWatchOutput([&](const int16_t* out, int frames) {
        int peak = 0;
        for (int i = 0; i < 2 * frames; ++i) peak = std::max(peak, std::abs(static_cast<int>(out[i])));
        std::lock_guard guard(lock);
        peaks.push_back(peak);
    });
    const auto blocks = [&] {
        std::lock_guard guard(lock);
        return peaks.size();
    };
    const auto waitFor = [](auto done) {
        for (int i = 0; i < 500 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    ASSERT_TRUE(platform::AudioPlayTune(tune, 0, 0, true));
    waitFor([&] { return blocks() >= 40; });
    platform::AudioStop(tune);
    const std::size_t stopped = blocks();
    // Resting: no block for a quarter of a second, where the device asks for one every 23 ms.
    const auto rest = [&] {
        std::size_t seen = blocks();
        for (int i = 0; i < 40; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (blocks() == seen) return seen;
            seen = blocks();
        }
        return std::size_t{0};
    };
    const std::size_t seen = rest();
    ASSERT_NE(seen, 0u);
    ASSERT_TRUE(platform::AudioPlaySample(effect, 0));
    waitFor([&] { return blocks() >= seen + 5; });
    // Speech wakes a resting device too.
    const std::size_t quietAgain = rest();
    ASSERT_NE(quietAgain, 0u);
    platform::AudioSay(std::vector<int16_t>(22050, 12000), 22050);
    waitFor([&] { return blocks() >= quietAgain + 5; });
    platform::AudioWatchOutput(nullptr);
    std::lock_guard guard(lock);
    ASSERT_GE(peaks.size(), quietAgain + 5);
    ASSERT_GT(seen, stopped);  // the block that found nothing to play
    const auto at = [&](std::size_t i) { return peaks.begin() + static_cast<std::ptrdiff_t>(i); };
    EXPECT_GT(std::count_if(peaks.begin(), at(stopped), [](int peak) { return peak > 1000; }), 10);
    EXPECT_EQ(*std::max_element(at(stopped), at(seen)), 0);
    EXPECT_GT(*std::max_element(at(seen), at(quietAgain)), 1000);
    EXPECT_GT(*std::max_element(at(quietAgain), peaks.end()), 1000) << "the speech is heard";
}

// SDL's device thread, which wakes for every block even while the device is paused.
int SdlAudioThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.starts_with("SDLAudio")) ++count;
    }
    return count;
}

// After a longer rest the device is closed, its thread gone, and the next effect opens it again and is
// heard.
TEST_F(AudioDevice, ALongRestClosesTheDeviceAndTheNextEffectOpensItAgain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(platform::AudioOpen());
    platform::AudioSetSampleVolume(100);
    const auto wav = audio_test::SineWav(4410, 22050);
    const uint32_t effect = platform::AudioLoadSample(wav.data(), wav.size(), 1);
    ASSERT_NE(effect, 0u);
    std::atomic<int> loudBlocks{0};
    platform::AudioWatchOutput([&](const int16_t* out, int frames) {
        if (std::any_of(out, out + 2 * frames, [](int16_t v) { return std::abs(v) > 1000; })) ++loudBlocks;
    });
    const auto waitFor = [](auto done, int ms) {
        for (int i = 0; i < ms / 10 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    };
    const int closeWithin = platform::kAudioCloseAfterRestMs + 3000;
    ASSERT_TRUE(waitFor([] { return SdlAudioThreads() == 0; }, closeWithin)) << "the quiet device is open";
    ASSERT_TRUE(platform::AudioPlaySample(effect, 0));
    EXPECT_TRUE(waitFor([] { return SdlAudioThreads() == 1; }, 2000)) << "no device thread again";
    EXPECT_TRUE(waitFor([&] { return loudBlocks >= 2; }, 3000)) << "the effect is not heard";
    EXPECT_TRUE(waitFor([] { return SdlAudioThreads() == 0; }, closeWithin)) << "the device stays open";
    platform::AudioWatchOutput(nullptr);
}

// A program that exits with sound open: the device is closed once exit begins, before any static
// destructor (the mixer's among them) runs, so the device's thread never calls a destroyed mixer. The
// check runs at exit in a child process, registered before the device opened so that it runs after
// whatever the audio layer registered.
TEST_F(AudioDevice, ExitWithSoundOpenClosesTheDeviceBeforeStaticDestruction) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::atexit([] {
                if (platform::AudioIsOpen()) _exit(3);
            });
            InitAudio();
            if (!IsSet(Audio.AudioAvailable)) _exit(4);
            Audio.SoundEnabled = -1;
            PlaySample(kSoundBonusFound);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
