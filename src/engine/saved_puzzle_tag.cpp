/*
 * Writes and reads the small text tag kept beside a saved single or daily game. Encoding puts the
 * puzzle code on one line and, when a day is set, adds the date and the kind on two more lines.
 * Decoding accepts only those two shapes. The stored code is rebuilt from the parsed parameters,
 * not copied from the line. Reading caps the file at kMaxTagBytes before decoding.
 */
#include "engine/saved_puzzle_tag.h"

#include "base/atomic_file.h"
#include "base/paths.h"
#include "base/read_file.h"
#include "base/utc_time.h"
#include "engine/game_type.h"
#include "engine/puzzle_code.h"

namespace {

constexpr std::size_t kMaxTagBytes = 64;

// The next line of text without its line end; false when no complete line is left.
bool NextLine(std::string_view& text, std::string_view& line) {
    const std::size_t end = text.find('\n');
    // A final line without its '\n' does not count as a line, so a tag whose last line end is
    // missing is refused.
    if (end == std::string_view::npos) return false;
    line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

std::filesystem::path SavedPuzzleTagPath(int32_t gameType) {
    return base::UserDataDir() / "saved" / (gameType == kDailyGame ? "daily.code" : "single.code");
}

std::string EncodeSavedPuzzleTag(const SavedPuzzleTag& tag) {
    std::string text = tag.Code + '\n';
    if (tag.Day) text += base::FormatUtcDate(*tag.Day) + '\n' + (tag.Practice ? "practice\n" : "result\n");
    return text;
}

std::optional<SavedPuzzleTag> DecodeSavedPuzzleTag(std::string_view text) {
    std::string_view code;
    PuzzleParameters parameters;
    if (!NextLine(text, code) || !DecodePuzzleCode(code, parameters).empty()) return std::nullopt;
    SavedPuzzleTag tag;
    tag.Code = EncodePuzzleCode(parameters);
    std::string_view date;
    if (!NextLine(text, date)) return text.empty() ? std::optional(tag) : std::nullopt;
    std::string_view kind;
    tag.Day = base::ParseUtcDate(date);
    // Nothing may follow the kind line; with a date present, a bad date or a missing kind refuses
    // the whole tag.
    if (!tag.Day || !NextLine(text, kind) || !text.empty()) return std::nullopt;
    if (kind != "practice" && kind != "result") return std::nullopt;
    tag.Practice = kind == "practice";
    return tag;
}

bool WriteSavedPuzzleTag(int32_t gameType, const SavedPuzzleTag& tag) {
    return base::WriteFileAtomically(SavedPuzzleTagPath(gameType), EncodeSavedPuzzleTag(tag));
}

std::optional<SavedPuzzleTag> ReadSavedPuzzleTag(int32_t gameType) {
    const std::optional<std::string> text = base::ReadWholeFile(SavedPuzzleTagPath(gameType), kMaxTagBytes);
    if (!text || text->size() > kMaxTagBytes) return std::nullopt;
    return DecodeSavedPuzzleTag(*text);
}
