#pragma once
// Flags keep the 16-bit -1 / 0 values they have in the game's files.
#include <cstdint>

using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

constexpr Flag ToFlag(bool value) { return value ? kTrue : kFalse; }
constexpr bool IsSet(Flag flag) { return flag != 0; }
