/*
 * Runs the game's SDL window: it opens and closes it together with its presenter, cursors and two
 * picture canvases. It switches between the scaled window and full screen, and passes the screen
 * canvas's changes to the presenter. Present is paced by the display refresh: MsUntilRefresh
 * measures from the last Show, and MsUntilPresentDue adds the condition that something changed.
 * Repaint copies the persistent canvas over the screen and shows everything. MapToPicture undoes
 * the output density and the fitted placement to turn pointer positions into picture pixels.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/win1252.h"
#include "platform/display_connection.h"
#include "platform/present_kinds.h"

namespace platform {

Window::~Window() { Close(); }

bool Window::Open(const std::string& title, bool fullScreen) {
    // Reopening starts from nothing, so cursors, presenter and canvases are never doubled.
    Close();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!VideoOnVisibleDisplay()) return false;
    window_ =
        SDL_CreateWindow(base::Win1252ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         kWidth * scale_, kHeight * scale_, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window_) return false;
    WatchDisplayConnection();
    presenter_ = MakePresenter(window_);
    // Far in the past, so the first Present after opening is due at once.
    lastPresentMs_ = -1e9;
    presents_ = 0;
    if (!presenter_) {
        Close();
        return false;
    }
    // Displays that report no rate (virtual ones) are taken to refresh 60 times a second.
    SDL_DisplayMode mode{};
    const bool rateKnown = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0;
    // For example, 144 Hz gives about 6.94 ms between presents, and an unknown rate gives about
    // 16.67 ms.
    refreshMs_ = 1000.0 / (rateKnown ? mode.refresh_rate : 60);
    screen_.Create(kWidth, kHeight);
    persistent_.Create(kWidth, kHeight);
    // With changes tracked, Present can send only the areas drawn since the last one.
    screen_.TrackChanges(true);
    cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
    cursors_[2] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    // Sizing happens before the window is shown, so it appears at its final size; SetFullScreen
    // also repaints.
    SetFullScreen(fullScreen);
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    Repaint();
    return true;
}

void Window::Close() {
    for (SDL_Cursor*& cursor : cursors_) {
        if (cursor) SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
    // The presenter is released before the window it was made for is destroyed.
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    screen_.Free();
    persistent_.Free();
}

Size Window::DesktopSize() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
    return {mode.w, mode.h};
}

Size Window::DesktopUsableSize() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    SDL_Rect usable;
    // Falls back to the whole desktop when the usable area cannot be read.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return DesktopSize();
    return {usable.w, usable.h};
}

void Window::SetFullScreen(bool on) {
    fullScreen_ = on;
    if (!window_) return;
    // SDL returns a negative index on failure; display 0 is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect bounds{0, 0, kWidth, kHeight};
    SDL_GetDisplayBounds(display, &bounds);
    // A plain borderless window covering the desktop works with and without a window manager.
    if (on) {
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    } else {
        const int w = kWidth * scale_;
        const int h = kHeight * scale_;
        SDL_SetWindowSize(window_, w, h);
        // The window is centred, with the offset clamped at 0. For example, scale 2 (1600 x 1200)
        // on a 1366 x 768 display starts at the display's top-left corner.
        SDL_SetWindowPosition(window_, bounds.x + std::max(0, (bounds.w - w) / 2),
                              bounds.y + std::max(0, (bounds.h - h) / 2));
    }
    Repaint();
}

void Window::SetScale(int scale) {
    scale_ = std::max(1, scale);
    // Reapplying the current mode resizes and recentres the window for the new scale.
    if (window_) SetFullScreen(fullScreen_);
}

Placement Window::CurrentViewport() const {
    int w = kWidth, h = kHeight;
    if (presenter_) presenter_->OutputSize(w, h);
    return FitPicture(w, h);
}

void Window::Show(const ChangedAreas& changed, bool whole) {
    if (!presenter_) return;
    // Whole-number enlargements stay sharp; the fitted full-screen picture is smoothed.
    presenter_->Show(screen_, changed, whole, fullScreen_);
    lastPresentMs_ = base::CurrentClock().NowMs();
    ++presents_;
}

double Window::MsUntilPresentDue() const {
    if (!presenter_ || !screen_.HasChanges()) return -1.0;
    return MsUntilRefresh();
}

double Window::MsUntilRefresh() const {
    const double now = base::CurrentClock().NowMs();
    // The current time is earlier than the last present, so a present is allowed at once.
    if (now < lastPresentMs_) return 0.0;  // another clock took over (tests)
    // For example, last present at 1000, refresh 16.67 and now 1010 gives 6.67 ms.
    return std::max(0.0, lastPresentMs_ + refreshMs_ - now);
}

void Window::Present() {
    // The display shows no more than one picture per refresh; the changes wait for the next one.
    if (MsUntilPresentDue() != 0.0) return;
    Show(screen_.TakeChanges(), false);
}

void Window::Repaint() {
    if (!window_) return;
    ++repaints_;
    screen_.Blit(0, 0, kWidth, kHeight, persistent_, 0, 0);
    // The changes are discarded because the whole picture is shown anyway.
    screen_.TakeChanges();
    Show({}, true);
}

bool Window::ReadShown(Canvas& out) { return presenter_ && presenter_->ReadBack(out); }

void Window::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, base::Win1252ToUtf8(title).c_str());
}

void Window::SetIcon(const Canvas& icon, Pixel key) {
    if (!window_ || icon.IsEmpty()) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    for (int y = 0; y < icon.Height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < icon.Width(); ++x) {
            const Pixel p = icon.GetPixel(x, y);
            // The key colour becomes fully transparent; every other pixel gets a full alpha byte
            // above its colour.
            row[x] = p == key ? 0u : (0xFF000000u | p);
        }
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::SetCursor(Cursor shape) {
    // The enum's order (Arrow, IBeam, Wait) indexes cursors_ as Open filled it.
    SDL_Cursor* cursor = cursors_[static_cast<int>(shape)];
    if (cursor) SDL_SetCursor(cursor);
}

void Window::MapToPicture(float wx, float wy, float& x, float& y) const {
    const Placement v = CurrentViewport();
    // Window coordinates are in points; the output may have more pixels (high-density screens).
    int ww = kWidth, wh = kHeight, rw = kWidth, rh = kHeight;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (presenter_) presenter_->OutputSize(rw, rh);
    // Window points are scaled to output pixels. For example, 800 points over a 1600-pixel output
    // turns wx 100 into px 200.
    const float px = ww > 0 ? wx * static_cast<float>(rw) / static_cast<float>(ww) : wx;
    const float py = wh > 0 ? wy * static_cast<float>(rh) / static_cast<float>(wh) : wy;
    // The placement's offset is removed and its size scaled back to 800 x 600. For example, a 1920
    // x 1080 output gives a 1440 x 1080 area at x 240, and px 960 maps to (960 - 240) * 800 / 1440
    // = 400.
    x = v.w > 0 ? (px - static_cast<float>(v.x)) * kWidth / static_cast<float>(v.w) : px;
    y = v.h > 0 ? (py - static_cast<float>(v.y)) * kHeight / static_cast<float>(v.h) : py;
    // Flooring gives points left of or above the picture negative values, never 0.
    x = std::floor(x);
    y = std::floor(y);
}

void Window::PointerPosition(float& x, float& y) const {
    x = lastPointerX_;
    y = lastPointerY_;
}

void Window::NotePointer(float x, float y) {
    lastPointerX_ = x;
    lastPointerY_ = y;
}

void Window::Position(int& x, int& y) const {
    x = y = 0;
    if (window_) SDL_GetWindowPosition(window_, &x, &y);
}

void Window::MoveTo(int x, int y) {
    // Full screen ignores moves, because it always covers the display.
    if (window_ && !fullScreen_) SDL_SetWindowPosition(window_, x, y);
}

void Window::Minimize() {
    if (window_) SDL_MinimizeWindow(window_);
}

void Window::Raise() {
    if (window_) {
        // A minimised window is restored first, so raising it brings it back into view.
        SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
    }
}

unsigned Window::Id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void GlobalPointer(int& x, int& y) {
    x = y = 0;
    SDL_GetGlobalMouseState(&x, &y);
}

Window& MainWindow() {
    // Built on first use and shared by every caller.
    static Window window;
    return window;
}

}  // namespace platform
