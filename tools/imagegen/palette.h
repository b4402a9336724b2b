// The one palette of the game: deep night-blue backdrops with teal accents, warm parchment panels, gold and
// bronze trim, dark brown ink. Light always comes from the upper left.
#pragma once

#include "image.h"

namespace imagegen::pal {

constexpr Rgb kNight{14, 24, 38};  // curtain colour, deepest backdrop
constexpr Rgb kNavy{24, 42, 62};
constexpr Rgb kNavyLight{40, 66, 92};
constexpr Rgb kTealDark{22, 66, 80};
constexpr Rgb kTeal{36, 104, 120};
constexpr Rgb kTealLight{84, 160, 170};
constexpr Rgb kGoldDark{150, 104, 38};
constexpr Rgb kGold{214, 166, 72};
constexpr Rgb kGoldLight{250, 222, 140};
constexpr Rgb kBronzeDark{70, 44, 20};
constexpr Rgb kBronze{128, 86, 40};
constexpr Rgb kParchment{238, 226, 198};
constexpr Rgb kParchmentLight{248, 241, 222};
constexpr Rgb kParchmentDark{206, 186, 146};
constexpr Rgb kInk{40, 28, 16};
constexpr Rgb kHalo{247, 240, 222};
constexpr Rgb kSlate{50, 64, 82};
constexpr Rgb kAmber{255, 168, 36};
constexpr Rgb kOutline{20, 14, 8};

}  // namespace imagegen::pal
