#pragma once
// Reading an application/x-www-form-urlencoded body of known fields, and the checks the game's forms
// share: plain numbers and player names.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct FormFields {
    std::vector<std::string> values;  // in the order of the names asked for, when every field came once
    std::string error;                // otherwise a short reason for the answer
};

// '+' is a space and %XX a byte; a broken escape makes the text unreadable.
std::optional<std::string> FormDecode(std::string_view text);

// Every field named exactly once and nothing else.
FormFields ReadFormFields(std::string_view body, std::span<const std::string_view> names);

// The value of a field `name` in a query (name=value&...), form-decoded; nullopt when absent or broken.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name);

// Plain decimal digits within [low, high]; no sign, no spaces.
std::optional<int32_t> ParseFormNumber(std::string_view text, int32_t low, int32_t high);

// The name folded, trimmed and checked: printable Windows-1252, within the game's length, and with
// something to see.
std::optional<std::string> CheckPlayerName(std::string_view sent);
