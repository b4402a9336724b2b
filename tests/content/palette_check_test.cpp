#include <gtest/gtest.h>

#include "colour_vision.h"
#include "palette_pairs.h"

using namespace imagegen;

// Published CIEDE2000 test pairs (Sharma, Wu and Dalal 2005), covering the hue-mean wrap, a neutral
// colour, a large difference and the blue region's rotation term.
TEST(PaletteCheck, Ciede2000MatchesPublishedPairs) {
    struct Case {
        Lab x, y;
        double expected;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Ciede2000(c.x, c.y), c.expected, 1e-4);
        EXPECT_NEAR(Ciede2000(c.y, c.x), c.expected, 1e-4);
    }
}

TEST(PaletteCheck, FailsPairsThatOnlySomeEyesTellApart) {
    // Red against green: far apart for normal vision, alike without green cones.
    const PairVerdict redGreen = CheckPairs({{"red / green", {200, 80, 60}, {110, 140, 60}}})[0];
    EXPECT_GT(redGreen.distance[0], kMinColourDistance);
    EXPECT_LT(redGreen.distance[2], kMinColourDistance);
    EXPECT_FALSE(redGreen.passes);
    // Rose against sky blue: apart in every vision, but the same grey.
    const PairVerdict sameGrey = CheckPairs({{"rose / sky", {200, 120, 120}, {120, 150, 190}}})[0];
    for (double d : sameGrey.distance) EXPECT_GT(d, kMinColourDistance);
    EXPECT_LT(sameGrey.grey, kMinGreyDistance);
    EXPECT_FALSE(sameGrey.passes);
    // Black and white pass everything.
    EXPECT_TRUE(CheckPairs({{"black / white", {0, 0, 0}, {255, 255, 255}}})[0].passes);
}

TEST(PaletteCheck, SimulationKeepsGreysAndWhite) {
    // Machado's matrices keep each row's sum at one: a grey stays the same grey for every vision.
    for (Vision v : kVisions) {
        for (uint8_t g : {uint8_t{0}, uint8_t{128}, uint8_t{255}}) {
            const Lab seen = SeenAs({g, g, g}, v);
            const Lab normal = SeenAs({g, g, g}, Vision::Normal);
            EXPECT_NEAR(seen.L, normal.L, 0.05) << VisionName(v);
            EXPECT_NEAR(seen.a, 0, 0.2) << VisionName(v);
            EXPECT_NEAR(seen.b, 0, 0.2) << VisionName(v);
        }
    }
    EXPECT_NEAR(SeenAs({255, 255, 255}, Vision::Normal).L, 100, 1e-3);
}

TEST(PaletteCheck, GamePalettePasses) {
    for (const PairVerdict& v : CheckPairs(GamePalettePairs())) EXPECT_TRUE(v.passes) << v.name;
}
