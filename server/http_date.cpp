/*
 * Formats and parses HTTP's fixed date form in UTC, so neither the locale nor the server's time
 * zone can change the text. FormatHttpDate splits the time with gmtime_r and writes the English
 * names. ParseHttpDate checks the separators at fixed positions, then reads and range-checks each
 * field, and turns them back into a time with timegm.
 */
#include "http_date.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace {

// Spelled out rather than by strftime, whose names follow the locale.
constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The digits of text[at, at + count) as a number, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    // from_chars would take a leading minus, so signs are refused by hand. The field must also be
    // entirely digits: "6 " stops early and gives -1.
    int value = -1;
    const char* first = text.data() + at;
    const auto [end, ec] = std::from_chars(first, first + count, value);
    return ec == std::errc() && end == first + count && first[0] != '-' && first[0] != '+' ? value : -1;
}

}  // namespace

std::string FormatHttpDate(std::time_t time) {
    std::tm parts{};
    // tm_wday (0 to 6) and tm_mon (0 to 11) index the name tables directly.
    gmtime_r(&time, &parts);
    char text[32];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT",
                  kDays[static_cast<std::size_t>(parts.tm_wday)], parts.tm_mday,
                  kMonths[static_cast<std::size_t>(parts.tm_mon)], parts.tm_year + 1900, parts.tm_hour,
                  parts.tm_min, parts.tm_sec);
    return text;
}

std::optional<std::time_t> ParseHttpDate(std::string_view text) {
    // "Sun, 06 Nov 1994 08:49:37 GMT"
    //  0123456789012345678901234567
    if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
        text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
        return std::nullopt;
    std::tm parts{};
    // Stays -1 when no month name matches, which the range check below rejects.
    parts.tm_mon = -1;
    for (std::size_t month = 0; month < kMonths.size(); ++month)
        if (text.substr(8, 3) == kMonths[month]) parts.tm_mon = static_cast<int>(month);
    parts.tm_mday = Digits(text, 5, 2);
    const int year = Digits(text, 12, 4);
    parts.tm_hour = Digits(text, 17, 2);
    parts.tm_min = Digits(text, 20, 2);
    parts.tm_sec = Digits(text, 23, 2);
    // Seconds up to 60 allow a leap second. Any field that Digits could not read is -1 and fails
    // here.
    if (parts.tm_mon < 0 || parts.tm_mday < 1 || parts.tm_mday > 31 || year < 1970 || parts.tm_hour < 0 ||
        parts.tm_hour > 23 || parts.tm_min < 0 || parts.tm_min > 59 || parts.tm_sec < 0 || parts.tm_sec > 60)
        return std::nullopt;
    parts.tm_year = year - 1900;
    // timegm reads the fields as UTC, whatever the local time zone.
    return timegm(&parts);
}
