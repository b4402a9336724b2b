#pragma once
// The two presenters, and the choice between them.
#include "platform/window_presenter.h"

namespace platform {

// The presenter KORVANE_RENDERER asks for ("accelerated", or the window surface otherwise); the other
// one when that cannot be made; null when neither can.
std::unique_ptr<Presenter> MakePresenter(SDL_Window* window);

// Pixels written into the window's surface; null when the window has none.
std::unique_ptr<Presenter> MakeSurfacePresenter(SDL_Window* window);
// A streaming texture drawn by SDL's renderer (accelerated when it can, else software); null on failure.
std::unique_ptr<Presenter> MakeRendererPresenter(SDL_Window* window);

}  // namespace platform
