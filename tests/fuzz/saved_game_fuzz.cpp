// Saved-game records: any bytes are refused or give a model that saves and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/saved_games.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static PuzzleModel model, again;
    Flag valid = kFalse;
    if (!DecodeSavedGame(std::string_view(reinterpret_cast<const char*>(data), size), model, valid)) return 0;
    const std::string record = EncodeSavedGame(model, valid);
    Flag validAgain = kFalse;
    if (record.empty() || !DecodeSavedGame(record, again, validAgain) || validAgain != valid ||
        EncodeSavedGame(again, validAgain) != record)
        std::abort();
    return 0;
}
