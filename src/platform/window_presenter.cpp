/*
 * Finds where the 800 x 600 picture goes in an output: the largest 4:3 area that fits, centred.
 * For example, 1920 x 1080 scales by 1.8 to 1440 x 1080 at (240, 0).
 */
#include "platform/window_presenter.h"

#include <algorithm>
#include <cmath>


namespace platform {

Placement FitPicture(int outputWidth, int outputHeight) {
    constexpr int kWidth = 800, kHeight = 600;
    // An unknown output size gets the picture at its own size at the origin.
    if (outputWidth <= 0 || outputHeight <= 0) return {0, 0, kWidth, kHeight};
    const double scale =
        std::min(static_cast<double>(outputWidth) / kWidth, static_cast<double>(outputHeight) / kHeight);
    const int w = static_cast<int>(std::lround(kWidth * scale));
    const int h = static_cast<int>(std::lround(kHeight * scale));
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

}  // namespace platform
