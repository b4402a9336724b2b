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

// Board and list tiles: a word in the list or placed (ivory), a word under focus or carried (gold), a
// blocked cell (slate), an empty cell (sunken slot). The ink of a gold tile is warmer than kInk.
constexpr Bevel kIvoryTile{{84, 62, 36}, {255, 251, 238}, {170, 146, 104}, {248, 240, 214}, {226, 210, 170}};
constexpr Bevel kGoldTile{{96, 62, 20}, {255, 246, 196}, {178, 122, 40}, {242, 178, 60}, {212, 132, 28}};
constexpr Bevel kSlateTile{{16, 22, 30}, {92, 110, 132}, {22, 30, 42}, {62, 78, 98}, {44, 56, 74}};
constexpr Bevel kSlotTile{{84, 62, 36}, {196, 176, 140}, {92, 72, 46}, {128, 104, 74}, {144, 120, 88}};
constexpr Rgb kGoldTileInk{70, 36, 8};
// The bonus cells' amber glow and the star on it, at their faintest frame's centre: the star is the
// mark that tells a bonus cell from an empty one to any eye.
constexpr double kBonusGlowFaintest = 0.35;
constexpr Rgb kBonusStar{255, 246, 200};
constexpr double kBonusStarFaintest = 0.55;

// Buttons: at rest, lit (under the pointer or the keyboard focus), pressed; labels parchment, lit gold.
constexpr Bevel kButton{{10, 28, 36}, {150, 210, 214}, {14, 50, 60}, {70, 142, 154}, {28, 88, 104}};
constexpr Bevel kButtonLit{{10, 28, 36}, {196, 240, 240}, {20, 66, 78}, {128, 204, 210}, {70, 150, 162}};
constexpr Bevel kButtonPressed{{10, 28, 36}, {150, 210, 214}, {8, 36, 44}, {22, 72, 86}, {48, 116, 128}};

}  // namespace imagegen::pal
