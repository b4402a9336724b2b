#pragma once
// The hall of fame's windows: the name for a result, its upload's outcome, and the Internet tables that
// could not be fetched.
#include <cstdint>

// Characters a hall-of-fame name may hold (Windows-1252).
inline constexpr const char* kHofNameCharacters =
    "qwertyuiop\xE5"
    "asdfghjkl\xF6\xE4zxcvbnmQWERTYUIOP\xC5"
    "ASDFGHJKL\xD6\xC4ZXCVBNM0123456789-. \xE9\xE8\xFC&";

// The name typed into the first field of the window in slot 0, trimmed, becomes the hall-of-fame name and
// the default. An empty one keeps the form open with the focus in the field: false.
bool TakeTypedHofName();
void OpenHallOfFameNameWindow();
void HallOfFameNameCommand(int32_t command);
void OpenHofSuccessWindow();
void HofSuccessCommand(int32_t command);
void OpenHofErrorWindow();
void HofErrorCommand(int32_t command);
void OpenInternetErrorWindow();
void InternetErrorCommand(int32_t command);
