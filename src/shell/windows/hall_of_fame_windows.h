#pragma once
// What the hall of fame's name window shares with the daily table's: the characters a name may hold and
// taking the typed name.

// Characters a hall-of-fame name may hold (Windows-1252).
inline constexpr const char* kHofNameCharacters =
    "qwertyuiop\xE5"
    "asdfghjkl\xF6\xE4zxcvbnmQWERTYUIOP\xC5"
    "ASDFGHJKL\xD6\xC4ZXCVBNM0123456789-. \xE9\xE8\xFC&";

// The name typed into the first field of the window in slot 0, trimmed, becomes the hall-of-fame name and
// the default. An empty one keeps the form open with the focus in the field: false.
bool TakeTypedHofName();
