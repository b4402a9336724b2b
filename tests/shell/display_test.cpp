// The window's size and mode at start-up: the whole-number enlargement, the "Window Scale" setting, and
// command-line choices that hold for one run without changing what is stored.
#include "shell/display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "shell/settings.h"
#include "support/game_window.h"

TEST(WindowScale, LargestWholeFactorThatFitsCapsEveryRequest) {
    struct Case {
        int32_t requested;
        platform::Size usable;
        int32_t scale;
    };
    const Case cases[] = {
        {0, {1920, 1050}, 1},  // a 1080-line desktop has no room for 1200 lines
        {0, {1920, 1200}, 2}, {0, {2560, 1400}, 2}, {0, {3840, 2100}, 3}, {0, {3840, 2400}, 4},
        {0, {7680, 4320}, 7}, {0, {800, 600}, 1},   {0, {640, 480}, 1},   {0, {}, 1},
        {1, {3840, 2100}, 1}, {2, {3840, 2100}, 2}, {4, {3840, 2100}, 3}, {3, {1920, 1050}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseWindowScale(c.requested, c.usable), c.scale)
            << c.requested << " on " << c.usable.width << "x" << c.usable.height;
    }
}

namespace {

class DisplayStart : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", dir_.Path().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        Settings = SettingsState{};
        DisplayForThisRun = {};
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        DisplayForThisRun = {};
        platform::MainWindow().SetScale(1);
    }
    void Store(const std::string& options) {
        std::filesystem::create_directories(dir_.Path() / "korvane");
        std::ofstream(dir_.Path() / "korvane" / "settings.ini") << "[Options]\n" << options;
    }
    testing_support::TempDir dir_;
};

}  // namespace

TEST_F(DisplayStart, WindowScaleSettingIsClampedAndCappedToTheDesktop) {
    // The dummy desktop is 1024 x 768: only 1x fits.
    for (const auto& [stored, setting] :
         {std::pair{"9", 4}, std::pair{"-3", 0}, std::pair{"two", 0}, std::pair{"2", 2}}) {
        Store(std::string("Window Scale=") + stored + "\n");
        DecideDisplayMode();
        EXPECT_EQ(Settings.WindowScale, setting) << stored;
        EXPECT_EQ(Display.WindowScale, 1) << stored;
        EXPECT_EQ(platform::MainWindow().Scale(), 1) << stored;
    }
}

TEST_F(DisplayStart, CommandLineFullScreenHoldsForThisRunOnly) {
    Store("Full Screen=True\n");
    DisplayForThisRun.FullScreen = false;
    DecideDisplayMode();
    EXPECT_FALSE(Settings.FullScreen);
    EXPECT_TRUE(FullScreenToStore()) << "the stored choice survives the run";

    Store("Full Screen=False\n");
    DisplayForThisRun.FullScreen = true;
    DecideDisplayMode();
    EXPECT_TRUE(Settings.FullScreen);
    EXPECT_FALSE(FullScreenToStore());

    DisplayForThisRun = {};
    DecideDisplayMode();
    Settings.FullScreen = true;  // the player's own change in the game is stored
    EXPECT_TRUE(FullScreenToStore());
}
