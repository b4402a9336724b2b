#pragma once
// Moving the whole window by a press in the 28-pixel band along its edges (windowed play only).

// Starts a drag when (x, y) lies in the band. Returns whether it did.
bool BeginWindowDrag(float x, float y);
// Follows the pointer while a drag runs. Returns whether one runs.
bool ContinueWindowDrag();
// Ends a running drag and takes the window's new place as WindowLeft, WindowTop. Returns whether one ran.
bool EndWindowDrag();
