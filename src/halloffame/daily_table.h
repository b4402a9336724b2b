#pragma once
// The daily crossword's Internet table: the result form the game posts, the JSON table it reads back, and
// both exchanges. The exchanges run through platform::Exchange, which keeps the window's events and timers
// running while it waits, so a screen can start one and stay alive until the answer is in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_client.h"

struct DailyEntry {
    std::string Name;  // Windows-1252, as the game's names
    int32_t Score = 0;
    int32_t Moves = 0;
    int32_t Seconds = 0;
    int32_t Place = 0;  // 1 for the best
    bool operator==(const DailyEntry&) const = default;
};

struct DailyTable {
    std::string Date;  // YYYY-MM-DD
    int64_t Players = 0;
    std::vector<DailyEntry> Entries;  // best first, at most hof_protocol::kPlaces
    std::optional<DailyEntry> Own;    // the asked name's entry, wherever it stands
};

// date=...&name=...&score=...&moves=...&seconds=...&code=<check value of score>1, each value encoded on its
// own as the all-time upload encodes them.
std::string DailyUploadForm(std::string_view date, std::string_view name, int32_t score, int32_t moves,
                            int32_t seconds);

// The table's path for a date, with ?name=<encoded name> when a name is given.
std::string DailyTablePath(std::string_view date, std::string_view name = {});

// Reads exactly the server's JSON shape; anything else (truncated, other keys or types, too many
// entries, numbers out of range, a name the game cannot hold) gives nullopt.
std::optional<DailyTable> ParseDailyTable(std::string_view json);

// The outcome of one exchange. When it failed, Reason is the server's one-line refusal as it sent it
// (e.g. a second result for the same day), or else what went wrong on the way, for the player to read.
struct DailyUploadAnswer {
    bool Stored = false;
    long Status = 0;  // the HTTP status, 0 when no answer came
    std::string Reason;
};
struct DailyTableAnswer {
    std::optional<DailyTable> Table;
    long Status = 0;
    std::string Reason;
};

// Posts a DailyUploadForm to server + the daily upload path.
DailyUploadAnswer PostDailyResult(std::string_view server, std::string_view form,
                                  const platform::HttpLimits& limits = {});
// Fetches and reads the date's table (with the name's own entry when a name is given).
DailyTableAnswer FetchDailyTable(std::string_view server, std::string_view date, std::string_view name = {},
                                 const platform::HttpLimits& limits = {});
