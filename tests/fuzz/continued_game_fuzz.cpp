// Saved games continued on the real play screen: the first bytes are the saved-game record and the next one
// the game type whose slot it is read from (classic, timed or single: the timed clock runs only in its
// own); when the game accepts it, the level is continued as from the continue window and the remaining
// bytes become timer ticks, pointer moves, clicks and wheel turns. Whatever happens, the game's state still
// saves to a record that reads back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/game_type.h"
#include "engine/saved_games.h"
#include "play/level_setup.h"
#include "play/play_fixture.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "shell/startup.h"

namespace {

// The play-screen fixture of the game tests, run outside the test runner.
class ContinuedGame : public play_test::PlayScreenTest {
  public:
    void TestBody() override {}

    void Run(std::string_view record, int32_t gameType, const uint8_t* actions, std::size_t count) {
        SetUp();
        BindTimers();
        Puzzle.GameType = gameType;
        const auto slot = SavedGamePath(Puzzle.GameType);
        std::filesystem::create_directories(slot.parent_path());
        std::ofstream(slot, std::ios::binary | std::ios::trunc)
            .write(record.data(), static_cast<std::streamsize>(record.size()));
        LoadGame(Puzzle);
        if (IsSet(SavedGameValid)) Play(actions, count);
        Timers().tmrForm_Buttons.SetEnabled(false);
        TearDown();
    }

  private:
    void Play(const uint8_t* actions, std::size_t count) {
        Continue_on_Level();
        constexpr std::size_t kMaxActions = 24;
        for (std::size_t i = 0; i + 2 < count && i / 3 < kMaxActions; i += 3) {
            const int x = actions[i + 1] * 800 / 256;
            const int y = actions[i + 2] * 600 / 256;
            switch (actions[i] % 5) {
                case 0:
                    Step(40.0 * (1 + actions[i] / 5));
                    break;  // up to two seconds of timer ticks
                case 1:
                    window->Move(x, y);
                    break;
                case 2:
                    window->Click(x, y);
                    break;
                case 3:
                    window->Press(x, y, 3);
                    window->Release(x, y, 3);
                    break;
                default:
                    window->Wheel(x, y, actions[i] % 2 ? 1 : -1);
                    break;
            }
            Step();
        }
        const std::string saved = EncodeSavedGame(Puzzle, kTrue);
        static PuzzleModel again;
        Flag valid = kFalse;
        if (saved.empty() || !DecodeSavedGame(saved, again, valid)) std::abort();
    }
};

void UseOwnDataFolder() {
    static const bool done = [] {
        char folder[] = "/tmp/korvane_fuzz_game_XXXXXX";
        if (!mkdtemp(folder)) std::abort();
        setenv("XDG_DATA_HOME", folder, 1);
        setenv("XDG_CONFIG_HOME", folder, 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    UseOwnDataFolder();
    const std::size_t recordBytes = std::min<std::size_t>(size, kSavedGameRecordLength);
    const int32_t gameType = size > recordBytes ? data[recordBytes] % 3 : kClassicGame;
    const std::size_t actionsStart = std::min(size, recordBytes + 1);
    ContinuedGame game;
    game.Run(std::string_view(reinterpret_cast<const char*>(data), recordBytes), gameType,
             data + actionsStart, size - actionsStart);
    return 0;
}
