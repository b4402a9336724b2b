#pragma once
// The two presenters MakePresenter chooses between.
#include "platform/window_presenter.h"

namespace platform {

// Pixels written into the window's surface; null when the window has none.
std::unique_ptr<Presenter> MakeSurfacePresenter(SDL_Window* window);
// A streaming texture drawn by SDL's renderer (accelerated when it can, else software); null on failure.
std::unique_ptr<Presenter> MakeRendererPresenter(SDL_Window* window);

}  // namespace platform
