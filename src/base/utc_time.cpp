/*
 * Converts between seconds or day numbers since 1970-01-01 and their UTC text with integer
 * calendar arithmetic. Formatting splits seconds into a floored day and a second of that day, then
 * turns the day into a date. Parsing checks the fixed layout, turns digit fields into numbers and
 * validates them. It then maps the date back to a day number with DaysFromCivil.
 */
#include "base/utc_time.h"

#include <chrono>
#include <cstdio>

namespace base {

namespace {

struct CivilDate {
    int64_t Year;
    int Month;
    int Day;
};

// The inverse of DaysFromCivil, on the same 400-year eras.
CivilDate CivilFromDays(int64_t days) {
    // Counting from a year that starts in March puts the leap day last. For days 0: 719468 gives
    // era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306 and shiftedMonth 10. That is January 1,
    // and the year is 369 + 1600 + 1 = 1970.
    days += 719468;
    // Floor division, so negative day numbers fall into the earlier era. Each era has 400 × 365 +
    // 97 = 146097 days.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // March is 0
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// For example, 2000 is a leap year and 1900 is not.
bool IsLeapYear(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int64_t year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, which ParseUtcDate checks before it calls this.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The digits of text[from, from + count) as a number, or -1 when one is not a digit.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

int64_t DaysFromCivil(int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    // Floor division for years before 0. For 1970-01-01, year becomes 1969, era is 4, yearOfEra is
    // 369, dayOfYear is 306 and dayOfEra is 135080, so the result is 584388 + 135080 − 719468 = 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string FormatUtc(int64_t seconds) {
    const int64_t day = UtcDay(seconds);
    // UtcDay floors, so second always lies in 0..86399. For seconds −1 the day is −1 and the
    // second is 86399, which gives "1969-12-31T23:59:59Z".
    const int64_t second = seconds - day * 86400;
    const CivilDate date = CivilFromDays(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(date.Year),
                  date.Month, date.Day, static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                  static_cast<int>(second % 60));
    return text;
}

std::optional<int64_t> ParseUtcDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    // A field with a non-digit arrives as −1 and fails these bounds. Years below 1970 are refused
    // even though DaysFromCivil could take them.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return DaysFromCivil(year, month, day);
}

// The first ten characters of midnight's full time are "YYYY-MM-DD".
std::string FormatUtcDate(int64_t day) { return FormatUtc(day * 86400).substr(0, 10); }

std::optional<int64_t> ParseUtc(std::string_view text) {
    if (text.size() != 20 || text[10] != 'T' || text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    const std::optional<int64_t> day = ParseUtcDate(text.substr(0, 10));
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    // The date's checks already happened in ParseUtcDate. Here a −1 from Digits fails the lower
    // bounds.
    if (!day || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return *day * 86400 + hour * 3600 + minute * 60 + second;
}

int64_t UtcNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace base
