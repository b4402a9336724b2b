#pragma once
// UTC calendar arithmetic for the player's history: ISO 8601 times ("2026-12-14T05:13:59Z") and day numbers
// (days since 1970-01-01), without the C library's time zone state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t year, int month, int day);
// Seconds since 1970-01-01T00:00:00Z as "YYYY-MM-DDTHH:MM:SSZ" (years 0..9999).
std::string FormatUtc(int64_t seconds);
// The reverse, for exactly that form with a year from 1970 to 9999 and a valid date and time.
std::optional<int64_t> ParseUtc(std::string_view text);
// A day number from exactly "YYYY-MM-DD" (a real date, years 1970 to 9999), and back (years 0..9999).
std::optional<int64_t> ParseUtcDate(std::string_view text);
std::string FormatUtcDate(int64_t day);
// The UTC day number of a time in seconds.
constexpr int64_t UtcDay(int64_t seconds) { return (seconds >= 0 ? seconds : seconds - 86399) / 86400; }
// The wall clock now, in seconds since 1970-01-01T00:00:00Z.
int64_t UtcNow();

}  // namespace base
