#pragma once
// The help pages (how to play, page by page) and the credits.
#include <cstdint>

inline constexpr int32_t kHowToPlayPages = 5;
