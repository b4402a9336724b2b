/*
 * Builds the hall-of-fame upload form, runs both HTTP exchanges through platform::Exchange, and
 * parses the downloaded tables. All URL and form text goes through one escaping routine, Encode,
 * in two modes: UrlEncode trims and keeps query separators, while FormEncode escapes them so each
 * value stays whole. PostForm sends a body made by HofUploadBody and JoinForm. FetchHallOfFame
 * reads CR LF lines into a copy of InternetHallOfFame with NextLine and ReadNumber, and assigns
 * the copy back only when ParseHallOfFameText accepts the whole text.
 */
#include "halloffame/internet_hof.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/game_type.h"
#include "engine/random.h"
#include "engine/text_trim.h"
#include "halloffame/hof_check.h"
#include "session/game_session.h"

namespace {

using hof_protocol::kLineEnd;
using hof_protocol::kLinesPerEntry;
// Tables are indexed with the game-side constants but parsed with the protocol's constants, so
// these asserts stop the build if the two sets ever differ.
static_assert(kClassicGame == hof_protocol::kClassicGame && kTimedGame == hof_protocol::kTimedGame);
static_assert(kHofPlaces == hof_protocol::kPlaces && kHofTables == hof_protocol::kGameTypes);
static_assert(static_cast<std::size_t>(kHofNameLength) == hof_protocol::kNameLength);

// ASCII letters and digits only: every byte from 128 up is escaped.
bool IsPlain(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// keepSeparators: "&", "/" and "=" pass unchanged, as in a whole query; a single form value escapes them.
std::string Encode(std::string_view text, bool keepSeparators) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The worst case is three output bytes per input byte; e.g. "a b&" as a form value becomes
    // "a+b%26".
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            out += '+';
        } else if (IsPlain(c) || (keepSeparators && (c == '&' || c == '/' || c == '='))) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// The text up to the next CR LF (or the end), moving pos past it; empty once the text is used up.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return {};
    // E.g. "ab\r\ncd" from pos 0 gives "ab" and pos 4, then "cd" and pos 6, then empty; a last
    // line without CR LF is still returned.
    const std::size_t end = text.find(kLineEnd, pos);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    const std::string_view line = text.substr(pos, stop - pos);
    pos = end == std::string_view::npos ? text.size() : end + kLineEnd.size();
    return line;
}

void ReadNumber(std::string_view line, int32_t& field) {
    const std::string digits = Trim(line);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The field changes only when the whole trimmed line parses: "-5" is read, but "+5", "12x", an
    // empty line or a value outside int32_t leave it as it was.
    if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) field = value;
}

}  // namespace

std::string UrlEncode(std::string_view text) { return Encode(Trim(text), true); }

std::string FormEncode(std::string_view value) { return Encode(value, false); }

std::string ServerUrl(std::string_view host, std::string_view path) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    return std::string(host) + std::string(path);
}

std::string HofUploadBody(std::string_view name, int32_t score, int32_t gameType, int32_t level) {
    using namespace hof_protocol;
    std::array<std::string, kFormFieldCount> values;
    values[kNameField] = FormEncode(name);
    values[kScoreField] = std::to_string(score);
    values[kCodeField] = FormEncode(HofCheckValue(score) + std::string(kCodeSuffix));
    values[kGameTypeField] = std::to_string(gameType);
    values[kLevelField] = std::to_string(level);
    return JoinForm(kFormFieldNames, values);
}

std::string JoinForm(std::span<const std::string_view> names, std::span<const std::string> encodedValues) {
    std::string body;
    // Pairs stop at the shorter span, and empty spans give an empty body.
    for (std::size_t field = 0; field < names.size() && field < encodedValues.size(); ++field) {
        if (field > 0) body += '&';
        body += names[field];
        body += '=';
        body += encodedValues[field];
    }
    return body;
}

bool ParseHallOfFameText(std::string_view text, HallOfFameTables& tables) {
    std::size_t pos = 0;
    int table = 0, entry = 0;
    // Each round reads one entry of kLinesPerEntry lines: name, score and level, then the rest are
    // skipped; the loop ends when no CR LF is left.
    while (text.find(kLineEnd, pos) != std::string_view::npos) {
        if (table == kHofTables - 1 && entry == kHofPlaces) return false;  // more than 30 entries
        HallOfFameEntry& target = tables[table][entry];
        SetEntryName(target, NextLine(text, pos));
        ReadNumber(NextLine(text, pos), target.Score);
        ReadNumber(NextLine(text, pos), target.Level);
        for (int skipped = 3; skipped < kLinesPerEntry; ++skipped) NextLine(text, pos);
        // After the first table's last place, entries go to the second table.
        if (++entry == kHofPlaces && table == 0) {
            table = 1;
            entry = 0;
        }
    }
    // Short text fails here, because fewer entries than both tables hold leave table or entry
    // short of the end.
    return table == kHofTables - 1 && entry == kHofPlaces;
}

bool PostForm(std::string_view host, std::string_view path, const std::string& body,
              const platform::HttpLimits& limits) {
    platform::HttpRequest request;
    request.Url = ServerUrl(host, path);
    request.Method = "POST";
    request.Body = body;
    request.ContentType = "application/x-www-form-urlencoded";
    platform::HttpResponse response;
    return platform::Exchange(request, response, limits) &&
           response.Body.find(hof_protocol::kUploadSucceeded) != std::string::npos;
}

bool FetchHallOfFame(std::string_view host, std::string_view path, const platform::HttpLimits& limits) {
    platform::HttpRequest request;
    request.Url = ServerUrl(host, path);
    // A different body every time keeps caches from answering in the server's place.
    request.Body = UrlEncode(hof_protocol::kCacheBreaker +
                             std::to_string(static_cast<int64_t>(std::floor(Rnd() * 999999999.0))));
    platform::HttpResponse response;
    if (!platform::Exchange(request, response, limits)) return false;
    // Parsed into a copy, so that a broken download never leaves the shown tables half replaced.
    HallOfFameTables fetched = InternetHallOfFame;
    if (!ParseHallOfFameText(response.Body, fetched)) return false;
    InternetHallOfFame = fetched;
    return true;
}
