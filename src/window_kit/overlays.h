#pragma once
// What lies on top of the picture in BackBuffer: the carried word, above it the open windows, and
// the meaning bubble on top of all.
// Code that draws underneath them holds an OverlayLift for the drawing: it takes them off first and puts
// them back on top afterwards, so nothing is ever painted over them and no stale copy of the picture under
// them survives. The caller then copies its changed rectangles to the window as usual.
class OverlayLift {
  public:
    OverlayLift();
    ~OverlayLift();
    OverlayLift(const OverlayLift&) = delete;
    OverlayLift& operator=(const OverlayLift&) = delete;

  private:
    bool carried_;
};
