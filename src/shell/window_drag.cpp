/*
 * Moves the main window with the pointer. BeginWindowDrag records the grab offset,
 * ContinueWindowDrag places the window at the pointer minus that offset, and EndWindowDrag stores
 * the final place; all three share Shell().WindowDrag.
 */
#include "shell/window_drag.h"

#include "platform/window.h"
#include "shell/display.h"

namespace {

WindowDragState& Drag = Shell().WindowDrag;

constexpr int kBand = 28;

}  // namespace

bool BeginWindowDrag(float x, float y) {
    const bool inBand = x < kBand || y < kBand || x > platform::Window::kWidth - kBand ||
                        y > platform::Window::kHeight - kBand;
    if (!inBand) return false;
    platform::Window& window = platform::MainWindow();
    int px = 0, py = 0, wx = 0, wy = 0;
    platform::GlobalPointer(px, py);
    window.Position(wx, wy);
    // The offset is in screen coordinates: with the pointer at 500 and the window at 300, grabX is
    // 200, so a pointer at 520 later moves the window to 320.
    Drag = WindowDragState{true, px - wx, py - wy};
    return true;
}

bool ContinueWindowDrag() {
    if (!Drag.active) return false;
    int px = 0, py = 0;
    platform::GlobalPointer(px, py);
    platform::MainWindow().MoveTo(px - Drag.grabX, py - Drag.grabY);
    return true;
}

bool EndWindowDrag() {
    if (!Drag.active) return false;
    Drag.active = false;
    platform::MainWindow().Position(Display.WindowLeft, Display.WindowTop);
    return true;
}
