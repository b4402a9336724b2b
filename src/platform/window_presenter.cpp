#include "platform/window_presenter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/present_kinds.h"

namespace platform {

Placement FitPicture(int outputWidth, int outputHeight) {
    constexpr int kWidth = 800, kHeight = 600;
    if (outputWidth <= 0 || outputHeight <= 0) return {0, 0, kWidth, kHeight};
    const double scale =
        std::min(static_cast<double>(outputWidth) / kWidth, static_cast<double>(outputHeight) / kHeight);
    const int w = static_cast<int>(std::lround(kWidth * scale));
    const int h = static_cast<int>(std::lround(kHeight * scale));
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

std::unique_ptr<Presenter> MakePresenter(SDL_Window* window) {
    const char* asked = std::getenv("KORVANE_RENDERER");
    const bool accelerated = asked && std::string_view(asked) == "accelerated";
    std::unique_ptr<Presenter> presenter =
        accelerated ? MakeRendererPresenter(window) : MakeSurfacePresenter(window);
    if (!presenter) presenter = accelerated ? MakeSurfacePresenter(window) : MakeRendererPresenter(window);
    return presenter;
}

}  // namespace platform
