// How far apart two colours look, for normal vision, for the three kinds of dichromacy and in grey.
#pragma once

#include <string>
#include <vector>

#include "image.h"

namespace imagegen {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
constexpr Vision kVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia};
const char* VisionName(Vision v);

struct Lab {
    double L, a, b;
};

// CIE L*a*b* (D65) of an sRGB colour as seen with the given vision (full-severity simulation).
Lab SeenAs(Rgb c, Vision v);
// CIEDE2000 colour difference.
double Ciede2000(const Lab& x, const Lab& y);

// Two colours a player must tell apart, and what they stand for.
struct ColourPair {
    std::string name;
    Rgb a, b;
};

// Least CIEDE2000 distance any vision must see between such a pair.
constexpr double kMinColourDistance = 20.0;
// Least lightness difference (CIE L*) in grey. Ten units are some ten just-noticeable steps of
// lightness: half the colour distance, since grey keeps no hue to help, yet plainly seen on a small tile.
constexpr double kMinGreyDistance = 10.0;

struct PairVerdict {
    std::string name;
    double distance[4];  // CIEDE2000 for each of kVisions
    double grey;         // |delta L*|
    bool passes;
};

std::vector<PairVerdict> CheckPairs(const std::vector<ColourPair>& pairs);

}  // namespace imagegen
