/*
 * Converts an sRGB colour to CIE L*a*b*, optionally after simulating a dichromacy, and measures
 * the CIEDE2000 distance between two such colours. SeenAs linearises each channel and, for a
 * dichromat vision, applies its matrix in linear RGB and clamps the result. It then goes through
 * XYZ and divides by the D65 white before taking Lab. CheckPairs runs each pair through SeenAs and
 * Ciede2000 for all four visions and also compares plain lightness. A pair fails when any of these
 * falls below its threshold.
 */
#include "colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace imagegen {

namespace {

using Matrix = double[3][3];

// Machado, Oliveira and Fernandes (2009), severity 1.0, for linear RGB.
constexpr Matrix kProtanopia{
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr Matrix kDeuteranopia{
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr Matrix kTritanopia{
    {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};
// Linear sRGB to XYZ, D65.
constexpr Matrix kToXyz{
    {0.4124564, 0.3575761, 0.1804375}, {0.2126729, 0.7151522, 0.0721750}, {0.0193339, 0.1191920, 0.9503041}};
// These are the row sums of kToXyz, so linear white (1, 1, 1) gives fx = fy = fz = 1, which is L*
// 100 with a* and b* at 0.
constexpr double kWhiteX = 0.95047, kWhiteY = 1.0, kWhiteZ = 1.08883;

// Inverse sRGB transfer curve. 10 gives 0.0392, which is at or below 0.04045, so the result is
// 0.0392 / 12.92 = 0.00303. 128 gives ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
double Linear(uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Row-times-vector product. out must be a different array from in, since each output is written
// while in is still being read.
void Apply(const Matrix& m, const double in[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
}

// Cube root above (6/29)^3 ≈ 0.008856, with a straight segment below it that meets the cube root
// at the joint. This keeps near-black values from taking a steep root.
double LabF(double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

double Degrees(double rad) { return rad * 180.0 / std::numbers::pi; }
double Radians(double deg) { return deg * std::numbers::pi / 180.0; }

// Returns degrees in [0, 360). For example a = 0 and b = -1 gives atan2 = -90, which becomes 270.
double Hue(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

}  // namespace

const char* VisionName(Vision v) {
    switch (v) {
        case Vision::Normal:
            return "normal";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

Lab SeenAs(Rgb c, Vision v) {
    double rgb[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    if (v != Vision::Normal) {
        const Matrix& m = v == Vision::Protanopia     ? kProtanopia
                          : v == Vision::Deuteranopia ? kDeuteranopia
                                                      : kTritanopia;
        double seen[3];
        Apply(m, rgb, seen);
        // The dichromacy matrices have negative coefficients, so the result can fall outside [0,
        // 1] and is clamped before conversion.
        for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(seen[i], 0.0, 1.0);
    }
    double xyz[3];
    Apply(kToXyz, rgb, xyz);
    const double fx = LabF(xyz[0] / kWhiteX), fy = LabF(xyz[1] / kWhiteY), fz = LabF(xyz[2] / kWhiteZ);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Sharma, Wu and Dalal's formulation, with kL = kC = kH = 1.
double Ciede2000(const Lab& x, const Lab& y) {
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // With a mean chroma of 25, the ratio is 0.5 and g = 0.5 × (1 − 0.707) ≈ 0.146. As chroma
    // grows, g tends to 0.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
    const double hp1 = Hue(x.b, a1), hp2 = Hue(y.b, a2);

    const double dL = y.L - x.L, dC = cp2 - cp1;
    double dh = 0;
    // A zero chroma leaves hue undefined, so the hue difference stays 0.
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

    const double lMean = (x.L + y.L) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = hp1 + hp2;
    // When the hues lie more than 180 degrees apart, the mean is taken across the wrap. Hues 350
    // and 10 sum to 360, which gives 0. Hues 10 and 340 sum to 350, which gives 355. With a zero
    // chroma the sum is kept as it is.
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180)
            hMean /= 2;
        else
            hMean = hMean < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double l50 = (lMean - 50) * (lMean - 50);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

std::vector<PairVerdict> CheckPairs(const std::vector<ColourPair>& pairs) {
    std::vector<PairVerdict> verdicts;
    for (const ColourPair& pair : pairs) {
        // passes starts true and only turns false. All four distances are still filled in after an
        // early failure.
        PairVerdict v{pair.name, {}, 0, true};
        for (int i = 0; i < 4; ++i) {
            v.distance[i] = Ciede2000(SeenAs(pair.a, kVisions[i]), SeenAs(pair.b, kVisions[i]));
            v.passes = v.passes && v.distance[i] >= kMinColourDistance;
        }
        // Grey keeps only the luminance, which L* measures.
        v.grey = std::abs(SeenAs(pair.a, Vision::Normal).L - SeenAs(pair.b, Vision::Normal).L);
        v.passes = v.passes && v.grey >= kMinGreyDistance;
        verdicts.push_back(v);
    }
    return verdicts;
}

}  // namespace imagegen
