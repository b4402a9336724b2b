#pragma once
// The game's rounding rules, in one place: Int() rounds down, Round() rounds halves to even.
#include <cmath>

// Int() of a value: the next whole number down, also for negative values.
inline int Int(double value) { return static_cast<int>(std::floor(value)); }
// Int() of a quotient of whole numbers, without going through floating point.
constexpr int FloorDiv(int a, int b) { return (a >= 0) == (b >= 0) ? a / b : -((-a + b - 1) / b); }
// Round(): to the nearest whole number, halves to even (the default rounding mode).
inline int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }
