// levels.dat: any file is refused or gives a table of levels the game can play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/levels.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    LevelTable levels;
    if (!LoadLevelsFrom(fuzzing::WriteInput(data, size), levels)) return 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelRecord& level = levels[static_cast<std::size_t>(n)];
        if (level.GridColumns < 3 || level.GridColumns > 15 || level.TimeSeconds > 59) std::abort();
    }
    return 0;
}
