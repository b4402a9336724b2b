/*
 * Runs the game's main window in this process for the tests, on SDL's dummy video and audio
 * drivers and the virtual clock. The constructor sets the environment first, then the clock and
 * content folder, then opens the window and installs the form's event handler. Each input method
 * only builds an SDL event tagged with the main window's id and pushes it onto SDL's queue.
 * Nothing is handled until Advance runs platform::RunFor, so a test queues input and then advances
 * time. The destructor undoes the setup in reverse order.
 */
#include "support/game_window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "base/clock.h"
#include "base/paths.h"
#include "platform/event_loop.h"
#include "platform/window.h"
#include "session/timing.h"

namespace testing_support {

GameWindow::GameWindow(platform::FormEvents* form) {
    // The last argument 0 keeps any driver already chosen in the environment; both variables must
    // be set before the window opens SDL.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    base::UseVirtualClock(1000.0);
    base::SetProgramDataDir(KORVANE_CONTENT_DIR);
    InitClock();
    WaitDepth = 0;
    WaitAbort = kFalse;
    platform::MainWindow().Open("Korvane", false);
    // Drops whatever opening the window queued, so the first Advance handles only the test's own
    // input.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SetForm(form);
}

GameWindow::~GameWindow() {
    // The handler is detached before the window closes, so events raised while closing reach no
    // form.
    platform::SetFormEvents(nullptr);
    platform::MainWindow().Close();
    base::UseRealClock();
}

void GameWindow::SetForm(platform::FormEvents* form) { platform::SetFormEvents(form); }

namespace {

void PushButton(Uint32 type, int x, int y, int sdlButton, int clicks) {
    SDL_Event e;
    // Zeroing leaves every field not set below, such as the timestamp, at 0; the other builders
    // below do the same.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.windowID = platform::MainWindow().Id();
    e.button.button = static_cast<Uint8>(sdlButton);
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = static_cast<Uint8>(clicks);
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

}  // namespace

void GameWindow::Press(int x, int y, int sdlButton, int clicks) {
    PushButton(SDL_MOUSEBUTTONDOWN, x, y, sdlButton, clicks);
}

void GameWindow::Release(int x, int y, int sdlButton, int clicks) {
    PushButton(SDL_MOUSEBUTTONUP, x, y, sdlButton, clicks);
}

void GameWindow::Move(int x, int y, bool leftHeld) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = platform::MainWindow().Id();
    e.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void GameWindow::Wheel(int x, int y, int notches) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = platform::MainWindow().Id();
    e.wheel.y = notches;
    e.wheel.preciseY = static_cast<float>(notches);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    SDL_PushEvent(&e);
}

void GameWindow::Key(int sdlKeycode, int modifiers) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.windowID = platform::MainWindow().Id();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sdlKeycode;
    e.key.keysym.mod = static_cast<Uint16>(modifiers);
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    // The same event is reused for the key up, so the key up carries the key and modifiers of the
    // key down.
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

void GameWindow::Type(const std::string& utf8) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    e.text.windowID = platform::MainWindow().Id();
    // At most size minus one bytes are copied and the last byte stays zero from the memset, so
    // longer text is cut but still terminated.
    std::strncpy(e.text.text, utf8.c_str(), sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

void GameWindow::Focus(bool gained) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = platform::MainWindow().Id();
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

// Queued events are handled here, inside the run of ms of virtual time, not when they were pushed.
void GameWindow::Advance(double ms) { platform::RunFor(ms); }

platform::Pixel GameWindow::ScreenPixel(int x, int y) const {
    return platform::MainWindow().Screen().GetPixel(x, y);
}

platform::Pixel GameWindow::PersistentPixel(int x, int y) const {
    return platform::MainWindow().Persistent().GetPixel(x, y);
}

}  // namespace testing_support
