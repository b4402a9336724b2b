#pragma once
// How the window's 800 x 600 picture reaches the screen. The game draws every pixel on the CPU, so by
// default those pixels are written straight into the window's own surface, scaled on the way, and only
// the changed areas are sent to the display: no OpenGL stack is loaded. KORVANE_RENDERER=accelerated
// hands the whole picture to SDL's accelerated renderer as a texture instead (the choice for a desktop
// where a GPU does the scaling for less).
#include <memory>

#include "platform/canvas.h"

struct SDL_Window;

namespace platform {

// Where the picture lies in the output, in output pixels: the largest 4:3 area that fits, centred.
struct Placement {
    int x = 0, y = 0, w = 0, h = 0;
};
Placement FitPicture(int outputWidth, int outputHeight);

class Presenter {
  public:
    virtual ~Presenter() = default;
    // The output's size in pixels (more than the window's size in points on a high-density screen).
    virtual void OutputSize(int& width, int& height) const = 0;
    // Shows the changed areas of picture; whole repaints the output, black bars included. smooth scales
    // with linear filtering (full screen); otherwise every picture pixel becomes a square.
    virtual void Show(const Canvas& picture, const ChangedAreas& changed, bool whole, bool smooth) = 0;
    // What the output shows, bars included (tests compare it with the picture).
    virtual bool ReadBack(Canvas& out) = 0;
};


}  // namespace platform
