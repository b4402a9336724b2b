#pragma once
// HTTP's date format (IMF-fixdate, "Sun, 06 Nov 1994 08:49:37 GMT"), for Last-Modified and
// If-Modified-Since.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

std::string FormatHttpDate(std::time_t time);
// The time a well-formed IMF-fixdate names; nothing for any other text (the obsolete formats included:
// a client sends back the date it was given).
std::optional<std::time_t> ParseHttpDate(std::string_view text);
