// The daily table's JSON, read strictly: the server's shape and nothing else.
#include <charconv>
#include <cstdint>
#include <limits>

#include "base/utc_time.h"
#include "base/win1252.h"
#include "halloffame/daily_table.h"
#include "halloffame/hof_protocol.h"

namespace {

using namespace hof_protocol;

// Far more than the server's largest answer; anything bigger is not its table.
constexpr std::size_t kLongestTable = 64 * 1024;

// Forward-only reader over the text. Each call skips leading whitespace, consumes what it expects
// and advances pos_. A failed Take or Null moves only past whitespace, so these can serve as
// lookaheads, as ReadEntries and the "own" check use them. On any other failure the callers give
// up on the whole table.
class JsonCursor {
  public:
    explicit JsonCursor(std::string_view text) : text_(text) {}

    bool Take(char c) {
        SkipSpace();
        // Fails at the end of the text as well as on another character.
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // "key": — the next key must be this one.
    bool Key(std::string_view key) {
        // The key is read as a full string and compared after its escapes are undone, so an
        // escaped spelling of the same key also matches.
        const std::optional<std::string> read = String();
        return read && *read == key && Take(':');
    }

    bool Null() {
        SkipSpace();
        if (!text_.substr(pos_).starts_with("null")) return false;
        // Steps over exactly the four letters of null.
        pos_ += 4;
        return true;
    }

    // A whole non-negative number up to `largest`, digits only (no sign, fraction or exponent).
    std::optional<int64_t> Number(int64_t largest) {
        SkipSpace();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        const std::string_view digits = text_.substr(start, pos_ - start);
        // A leading zero is refused unless it is the only digit: "0" passes, "07" fails.
        if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
        int64_t value = 0;
        // from_chars reports a value past int64_t as an error, so a run of 25 digits fails rather
        // than wrapping. The largest check then applies the caller's bound.
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || end != digits.data() + digits.size() || value > largest) return std::nullopt;
        return value;
    }

    // A string's UTF-8 text with its escapes undone; surrogates (no Windows-1252 character needs one) and
    // raw control codes are refused.
    std::optional<std::string> String() {
        if (!Take('"')) return std::nullopt;
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            // An unescaped quote ends the string. Running out of text first fails at the bottom.
            if (c == '"') return out;
            // The unsigned cast keeps UTF-8 bytes of 0x80 and up, negative when char is signed,
            // from counting as control codes, so they pass through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last byte is an unfinished escape.
            if (pos_ >= text_.size()) return std::nullopt;
            const char escaped = text_[pos_++];
            switch (escaped) {
                case '"':
                case '\\':
                case '/':
                    out += escaped;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    // The code point's UTF-8 bytes go straight into out.
                    if (!CodePoint(out)) return std::nullopt;
                    break;
                default:
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Only trailing whitespace may follow.
    bool AtEnd() {
        SkipSpace();
        return pos_ == text_.size();
    }

  private:
    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    // The four hex digits after \u, appended as UTF-8.
    bool CodePoint(std::string& out) {
        // Fewer than four bytes left cannot hold the escape. pos_ never passes the text's size
        // here, so the subtraction cannot wrap.
        if (text_.size() - pos_ < 4) return false;
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, value, 16);
        // from_chars may stop early at a non-hex byte, as in "00g1". The end check requires all
        // four digits to be read.
        if (ec != std::errc() || end != text_.data() + pos_ + 4) return false;
        pos_ += 4;
        // Every surrogate half is refused, so no escape pair is ever combined into one character.
        if (value >= 0xD800 && value <= 0xDFFF) return false;
        base::AppendUtf8(out, value);
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Bound for place, score, moves and seconds, so the narrowing cast in ReadInt32 keeps the value
// unchanged.
constexpr int64_t kLargestInt32 = std::numeric_limits<int32_t>::max();

// The UTF-8 name as the game's Windows-1252, when it converts without loss and fits a name's length.
std::optional<std::string> GameName(const std::string& utf8) {
    // A name is accepted only when converting back to UTF-8 reproduces the text exactly. An empty
    // result, or one longer than kNameLength bytes, also fails.
    std::string name = base::Utf8ToWin1252(utf8);
    if (name.empty() || name.size() > kNameLength || base::Win1252ToUtf8(name) != utf8) return std::nullopt;
    return name;
}

bool ReadInt32(JsonCursor& json, DailyEntryKey key, int32_t& field) {
    // Place is an entry's first key, so only the later fields need a separating comma before their
    // key.
    if (key != kPlaceKey && !json.Take(',')) return false;
    if (!json.Key(kDailyEntryKeys[key])) return false;
    const std::optional<int64_t> value = json.Number(kLargestInt32);
    if (!value) return false;
    field = static_cast<int32_t>(*value);
    return true;
}

std::optional<DailyEntry> ReadEntry(JsonCursor& json) {
    DailyEntry entry;
    // Keys must come in the fixed order place, name, score, moves, seconds. A reordered or extra
    // key fails, and so does a place below 1.
    if (!json.Take('{') || !ReadInt32(json, kPlaceKey, entry.Place) || entry.Place < 1) return std::nullopt;
    if (!json.Take(',') || !json.Key(kDailyEntryKeys[kEntryNameKey])) return std::nullopt;
    const std::optional<std::string> utf8 = json.String();
    std::optional<std::string> name = utf8 ? GameName(*utf8) : std::nullopt;
    if (!name) return std::nullopt;
    entry.Name = std::move(*name);
    if (!ReadInt32(json, kEntryScoreKey, entry.Score) || !ReadInt32(json, kMovesKey, entry.Moves) ||
        !ReadInt32(json, kSecondsKey, entry.Seconds) || !json.Take('}'))
        return std::nullopt;
    return entry;
}

bool ReadEntries(JsonCursor& json, std::vector<DailyEntry>& entries) {
    if (!json.Take('[')) return false;
    if (json.Take(']')) return true;
    // The loop goes on only while a comma follows an entry, so a trailing comma as in "[E,]" fails
    // in ReadEntry on the ']'.
    do {
        // With kPlaces at 15, a 16th entry refuses the whole table rather than truncating it.
        if (entries.size() == static_cast<std::size_t>(kPlaces)) return false;
        std::optional<DailyEntry> entry = ReadEntry(json);
        // The top is numbered 1, 2, 3...: the server counts places as the rank in its order.
        if (!entry || entry->Place != static_cast<int32_t>(entries.size()) + 1) return false;
        entries.push_back(std::move(*entry));
    } while (json.Take(','));
    return json.Take(']');
}

}  // namespace

// Reads the top-level object key by key in the order the protocol fixes. Text over 64 KiB is
// refused before any parsing.
std::optional<DailyTable> ParseDailyTable(std::string_view text) {
    if (text.size() > kLongestTable) return std::nullopt;
    JsonCursor json(text);
    DailyTable table;
    if (!json.Take('{') || !json.Key(kDailyTableKeys[kDailyDateKey])) return std::nullopt;
    std::optional<std::string> date = json.String();
    // The date must be exactly kDailyDateLength characters and must also pass ParseUtcDate.
    if (!date || date->size() != kDailyDateLength || !base::ParseUtcDate(*date)) return std::nullopt;
    table.Date = std::move(*date);
    if (!json.Take(',') || !json.Key(kDailyTableKeys[kDailyPlayersKey])) return std::nullopt;
    const std::optional<int64_t> players = json.Number(std::numeric_limits<int64_t>::max());
    if (!players) return std::nullopt;
    table.Players = *players;
    if (!json.Take(',') || !json.Key(kDailyTableKeys[kDailyEntriesKey]) || !ReadEntries(json, table.Entries))
        return std::nullopt;
    if (!json.Take(',') || !json.Key(kDailyTableKeys[kDailyOwnKey])) return std::nullopt;
    // own is either the literal null, which leaves table.Own empty, or one entry whose place may
    // not exceed players.
    if (!json.Null()) {
        table.Own = ReadEntry(json);
        if (!table.Own || table.Own->Place > table.Players) return std::nullopt;
    }
    if (!json.Take('}') || !json.AtEnd()) return std::nullopt;
    // Players must cover at least the listed entries: three entries with players 2 is refused.
    if (table.Players < static_cast<int64_t>(table.Entries.size())) return std::nullopt;
    return table;
}
