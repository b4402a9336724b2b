// Prints how far apart the game's pairs of colours look for each vision, and fails when any pair is too
// close: run by the tests so that a palette change cannot make two states look alike.
#include <cstdio>

#include "palette_pairs.h"

int main() {
    using namespace imagegen;
    std::printf("%-44s %8s %8s %8s %8s %6s\n", "pair (CIEDE2000; grey: delta L*)", "normal", "protan",
                "deutan", "tritan", "grey");
    int failures = 0;
    for (const PairVerdict& v : CheckPairs(GamePalettePairs())) {
        std::printf("%-44s %8.1f %8.1f %8.1f %8.1f %6.1f%s\n", v.name.c_str(), v.distance[0], v.distance[1],
                    v.distance[2], v.distance[3], v.grey, v.passes ? "" : "  TOO CLOSE");
        failures += v.passes ? 0 : 1;
    }
    std::printf("limits: %.0f apart in every vision, %.0f in grey; %d pair(s) too close\n",
                kMinColourDistance, kMinGreyDistance, failures);
    return failures == 0 ? 0 : 1;
}
