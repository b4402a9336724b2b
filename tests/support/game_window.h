#pragma once
// Runs the game's window in-process on SDL's dummy drivers and the virtual clock. Input goes through the
// real event path (SDL events), time moves only when the test says so, and both of the window's images can
// be read as pixels.
#include <filesystem>
#include <string>

#include "platform/canvas.h"
#include "platform/form_events.h"
#include "support/temp_dir.h"

namespace testing_support {

class GameWindow {
  public:
    // Opens the main window (800 x 600) with content read from the build's content folder.
    explicit GameWindow(platform::FormEvents* form = nullptr);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void SetForm(platform::FormEvents* form);

    // SDL buttons: 1 left, 2 middle, 3 right. clicks is SDL's running click count (2 for a double click).
    void Press(int x, int y, int sdlButton = 1, int clicks = 1);
    void Release(int x, int y, int sdlButton = 1, int clicks = 1);
    void Move(int x, int y, bool leftHeld = false);
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    // The wheel turned by notches (> 0 away from the user) with the pointer at (x, y).
    void Wheel(int x, int y, int notches);
    // A key down and up; modifiers as SDL_Keymod (KMOD_SHIFT etc.).
    void Key(int sdlKeycode, int modifiers = 0);
    void Type(const std::string& utf8);
    void Focus(bool gained);

    // Handles what is queued and runs the timers for ms of virtual time.
    void Advance(double ms);

    platform::Pixel ScreenPixel(int x, int y) const;
    platform::Pixel PersistentPixel(int x, int y) const;
};

}  // namespace testing_support
