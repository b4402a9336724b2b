#pragma once
// The game's one borderless window. The game draws an 800 x 600 picture into two canvases: Screen (what is
// shown) and Persistent (what an expose repaints from). Changed areas of Screen are presented at a poll of
// the event loop, at most once per display refresh. The window may be a whole-number enlargement of the
// picture, every picture pixel a square of window pixels (nearest neighbour, so the pixel art stays sharp).
// Full screen is a borderless window the size of the desktop with the picture scaled, aspect kept and
// smoothed, on black bars; no display mode is ever changed.
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/window_presenter.h"

struct SDL_Window;
struct SDL_Cursor;

namespace platform {

enum class Cursor { Arrow, IBeam, Wait };

struct Size {
    int width = 0;
    int height = 0;
};

class Window {
  public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    ~Window();

    // Starts SDL video if needed. False when no window could be made.
    bool Open(const std::string& title, bool fullScreen);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    Canvas& Screen() { return screen_; }
    Canvas& Persistent() { return persistent_; }

    // Shows the areas of Screen changed since the last present (nothing when nothing changed, and nothing
    // yet when the display has not refreshed since the last one).
    void Present();
    // Milliseconds until Present would show the pending changes; negative when nothing is pending.
    double MsUntilPresentDue() const;
    // Milliseconds until the display can show another picture; 0 when it can now.
    double MsUntilRefresh() const;
    // What the window shows now, in window pixels, bars included (tests).
    bool ReadShown(Canvas& out);
    // Pictures shown since the window opened.
    long Presents() const { return presents_; }
    // Copies the whole persistent image to the screen and shows it.
    void Repaint();
    // Repaints since the window opened: a drawing kept on the screen alone knows whether it was lost.
    long Repaints() const { return repaints_; }

    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);
    // Whole-number enlargement of the window, 1 or more; may be set before the window is opened.
    int Scale() const { return scale_; }
    void SetScale(int scale);
    // The desktop the window is on (the first display before a window exists).
    static Size DesktopSize();
    // The part of that desktop that windows may cover (without panels and docks).
    static Size DesktopUsableSize();

    void SetTitle(const std::string& title);
    // Pixels equal to key are transparent.
    void SetIcon(const Canvas& icon, Pixel key);
    void SetCursor(Cursor shape);

    // Pointer in picture pixels where the last pointer event saw it (the window captures the pointer
    // while a button is held, so this may lie outside 0..799 x 0..599).
    void PointerPosition(float& x, float& y) const;
    void NotePointer(float x, float y);
    // Window pixels to picture pixels.
    void MapToPicture(float wx, float wy, float& x, float& y) const;

    // Window placement on the desktop (windowed mode).
    void Position(int& x, int& y) const;
    void MoveTo(int x, int y);
    void Minimize();
    void Raise();
    unsigned Id() const;

  private:
    Placement CurrentViewport() const;
    void Show(const ChangedAreas& changed, bool whole);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Presenter> presenter_;
    double refreshMs_ = 1000.0 / 60.0;
    double lastPresentMs_ = -1e9;
    long presents_ = 0;
    long repaints_ = 0;
    SDL_Cursor* cursors_[3] = {nullptr, nullptr, nullptr};
    Canvas screen_;
    Canvas persistent_;
    bool fullScreen_ = false;
    int scale_ = 1;
    float lastPointerX_ = 0.0f;
    float lastPointerY_ = 0.0f;
};

// The game's main window.
Window& MainWindow();

// The pointer on the desktop, in desktop pixels.
void GlobalPointer(int& x, int& y);

}  // namespace platform
