#pragma once
// The Internet hall of fame: a result is posted to the server after a game, and the server's two tables
// are fetched for the hall-of-fame screen. Both exchanges report only true or false.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/local_hof.h"
#include "halloffame/hof_protocol.h"
#include "platform/http_client.h"

constexpr std::string_view kDefaultHofServerUrl = hof_protocol::kDefaultServerUrl;
constexpr std::string_view kHofUploadPath = hof_protocol::kUploadPath;
constexpr std::string_view kHofDownloadPath = hof_protocol::kDownloadPath;

// The server's base URL (http:// or https://); the paths above are appended to it as they are (they hold
// nothing that needs encoding, and a proxy in front of the server may not decode it).
inline std::string HofServerUrl{kDefaultHofServerUrl};

// Filled by FetchHallOfFame (Name, Score and Level only), classic table first.
inline HallOfFameTables InternetHallOfFame{};

// Trims leading and trailing spaces, then: a space becomes "+", letters, digits, "&", "/" and "=" stay,
// every other byte becomes "%" and two upper-case hexadecimal digits.
std::string UrlEncode(std::string_view text);

// One form value: as UrlEncode, but "&", "/" and "=" are escaped too and nothing is trimmed.
std::string FormEncode(std::string_view value);

// name=value pairs joined by "&", in the order given; the values are encoded already.
std::string JoinForm(std::span<const std::string_view> names, std::span<const std::string> encodedValues);

// host (a base URL, trailing slashes ignored) followed by path.
std::string ServerUrl(std::string_view host, std::string_view path);

// The upload form: name=...&score=...&code=<check value>1&gametype=...&level=..., each value encoded on
// its own so that "&" or "=" in a name stays inside the name.
std::string HofUploadBody(std::string_view name, int32_t score, int32_t gameType, int32_t level);

// Posts the form body to host + path; true when the answer contains the protocol's success word.
bool PostForm(std::string_view host, std::string_view path, const std::string& body,
              const platform::HttpLimits& limits = {});

// Fetches host + path and fills InternetHallOfFame; true only when both tables were read whole. On false
// the tables are left exactly as they were.
bool FetchHallOfFame(std::string_view host, std::string_view path, const platform::HttpLimits& limits = {});

// Reads the downloaded text (30 entries of six CR LF lines) into tables; a line that is not a number
// leaves its field as it was. True only when the text held exactly the 30 entries.
bool ParseHallOfFameText(std::string_view text, HallOfFameTables& tables);
