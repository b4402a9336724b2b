#pragma once
// What a saved single or daily game keeps beside its record (saved/single.code, saved/daily.code): the
// crossword's puzzle code and, for a daily, its UTC date and whether it is practice. The record's own format
// stays as it is; a missing or damaged tag only loses the code, never the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct SavedPuzzleTag {
    std::string Code;
    std::optional<int64_t> Day;  // the daily's UTC day number
    bool Practice = false;
    bool operator==(const SavedPuzzleTag&) const = default;
};

std::filesystem::path SavedPuzzleTagPath(int32_t gameType);
// "code\n", then for a daily "YYYY-MM-DD\n" and "practice\n" or "result\n".
std::string EncodeSavedPuzzleTag(const SavedPuzzleTag& tag);
// Nothing for text that is not a tag with a good code (and a real date where one is given).
std::optional<SavedPuzzleTag> DecodeSavedPuzzleTag(std::string_view text);

// Written atomically; false when it could not be.
bool WriteSavedPuzzleTag(int32_t gameType, const SavedPuzzleTag& tag);
std::optional<SavedPuzzleTag> ReadSavedPuzzleTag(int32_t gameType);
