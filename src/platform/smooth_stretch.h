#pragma once
// The picture scaled to any size with bilinear filtering, rounded as the OpenGL path rounds it, so that
// full screen looks the same on either: texel centres at half pixels, edges clamped, weights in 1/256,
// and each of the three interpolations of a pixel rounded to a whole value.
#include "platform/canvas.h"

namespace platform {

// Writes a width x height picture into out, whose rows are pitch pixels apart.
void SmoothStretch(const Canvas& picture, Pixel* out, int pitch, int width, int height);

}  // namespace platform
