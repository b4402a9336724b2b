/*
 * Chooses the presenter: the renderer one only when KORVANE_RENDERER is exactly "accelerated",
 * otherwise the surface one, with the other kind tried when the chosen one cannot be made.
 */
#include "platform/present_kinds.h"

#include <cstdlib>
#include <string_view>

namespace platform {

std::unique_ptr<Presenter> MakePresenter(SDL_Window* window) {
    const char* asked = std::getenv("KORVANE_RENDERER");
    const bool accelerated = asked && std::string_view(asked) == "accelerated";
    std::unique_ptr<Presenter> presenter =
        accelerated ? MakeRendererPresenter(window) : MakeSurfacePresenter(window);
    if (!presenter) presenter = accelerated ? MakeSurfacePresenter(window) : MakeRendererPresenter(window);
    return presenter;
}

}  // namespace platform
