#pragma once
// The Internet hall of fame's protocol, as the game and korvane-hofd both speak it: paths, the form, the
// answer word and the downloaded text's shape. Standard library only; the check-value rule that goes with
// it is halloffame/hof_check.h.
#include <array>
#include <cstddef>
#include <string_view>

namespace hof_protocol {

// The game's default server, and the port korvane-hofd listens on unless told otherwise.
inline constexpr int kDefaultPort = 8765;
inline constexpr std::string_view kDefaultServerUrl = "http://127.0.0.1:8765";

inline constexpr std::string_view kUploadPath = "/korvane/reghof.asp";
inline constexpr std::string_view kDownloadPath = "/korvane/hof_data.txt";
// The download carries a random query so that no cache answers in the server's place.
inline constexpr char kCacheBreaker = '?';

// The word the game looks for in the answer to an upload, spelled as the game spells it.
inline constexpr std::string_view kUploadSucceeded = "Succeded";

// Game types as the form and the downloaded text number them.
inline constexpr int kClassicGame = 0;
inline constexpr int kTimedGame = 1;
inline constexpr int kGameTypes = 2;

// The upload form, application/x-www-form-urlencoded, fields in this order.
enum FormField { kNameField, kScoreField, kCodeField, kGameTypeField, kLevelField, kFormFieldCount };
inline constexpr std::array<std::string_view, kFormFieldCount> kFormFieldNames = {"name", "score", "code",
                                                                                  "gametype", "level"};
// The code field is the score's check value followed by this.
inline constexpr std::string_view kCodeSuffix = "1";

// The downloaded text: kPlaces classic entries, then kPlaces timed ones, best first; each entry is
// kLinesPerEntry lines ending in kLineEnd (name padded to kNameLength, score, level, game type, date, empty).
inline constexpr int kPlaces = 15;
inline constexpr int kLinesPerEntry = 6;
inline constexpr std::size_t kNameLength = 20;
inline constexpr std::string_view kLineEnd = "\r\n";

// The daily crossword's table: one result per name and UTC date, posted as a form of these fields and
// read back as JSON from kDailyTablePrefix + "YYYY-MM-DD" + kDailyTableSuffix, optionally with
// "?" kDailyNameQuery "=" + the form-encoded name to learn that name's place too.
inline constexpr std::string_view kDailyUploadPath = "/korvane/daily";
inline constexpr std::string_view kDailyTablePrefix = "/korvane/daily/";
inline constexpr std::string_view kDailyTableSuffix = ".json";
inline constexpr std::string_view kDailyNameQuery = "name";
enum DailyFormField {
    kDailyDateField,
    kDailyNameField,
    kDailyScoreField,
    kDailyMovesField,
    kDailySecondsField,
    kDailyCodeField,
    kDailyFormFieldCount
};
inline constexpr std::array<std::string_view, kDailyFormFieldCount> kDailyFormFieldNames = {
    "date", "name", "score", "moves", "seconds", "code"};
// The date as YYYY-MM-DD.
inline constexpr std::size_t kDailyDateLength = 10;
// The table's JSON holds the best kPlaces entries and "own" (null, or the asked name's entry), keys in
// this order: {"date": "...", "players": N, "entries": [ENTRY, ...], "own": ENTRY or null}, where an ENTRY
// is {"place": N, "name": "...", "score": N, "moves": N, "seconds": N}. Names are UTF-8.
enum DailyTableKey { kDailyDateKey, kDailyPlayersKey, kDailyEntriesKey, kDailyOwnKey, kDailyTableKeyCount };
inline constexpr std::array<std::string_view, kDailyTableKeyCount> kDailyTableKeys = {"date", "players",
                                                                                      "entries", "own"};
enum DailyEntryKey { kPlaceKey, kEntryNameKey, kEntryScoreKey, kMovesKey, kSecondsKey, kDailyEntryKeyCount };
inline constexpr std::array<std::string_view, kDailyEntryKeyCount> kDailyEntryKeys = {
    "place", "name", "score", "moves", "seconds"};

}  // namespace hof_protocol
