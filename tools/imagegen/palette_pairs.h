// The colours of the game's pictures that a player must tell apart.
#pragma once

#include <vector>

#include "colour_vision.h"

namespace imagegen {

std::vector<ColourPair> GamePalettePairs();

}  // namespace imagegen
