#pragma once
#include <vector>

#include "composer.h"

namespace musicgen {

// intro, bgmusic1, bgmusic2, hallfame, complete.
std::vector<TuneSpec> AllTunes();

}  // namespace musicgen
