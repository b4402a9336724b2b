#include "render/transitions.h"

#include "platform/window.h"
#include "render/graphics.h"
#include "session/timing.h"

namespace {

constexpr int kHeight = platform::Window::kHeight;
constexpr int kBorder = 27;  // width of the backdrops' edge strips

// Steps are paced against the transition's start, so the few tenths of a millisecond each wait may
// overshoot do not add up over 400 steps.
void WaitForStep(double start, int step, int msPerStep) {
    WaitUntil(start + (step + 1.0) * msPerStep, false);
}

void Columns(platform::Canvas& dest, int x, int width, const platform::Canvas& source, int sourceX) {
    dest.Blit(x, 0, width, kHeight, source, sourceX, 0);
}

}  // namespace

void RevealScreen(const platform::Canvas& source, int msPerStep) {
    platform::Window& window = platform::MainWindow();
    window.SetCursor(platform::Cursor::Wait);
    window.Persistent().FillAll(platform::kBlack);
    const double start = NowMs();
    for (int i = 0; i < 400; ++i) {
        PaintWindow([&](platform::Canvas& dest) {
            if (i <= 26) {
                Columns(dest, 399 - i, i + 1, source, 0);
                Columns(dest, 400, i + 1, source, 799 - i);
            } else {
                Columns(dest, 426 - i, 1, source, 426 - i);
                Columns(dest, 399 - i, kBorder, source, 0);
                Columns(dest, i + 373, 1, source, i + 373);
                Columns(dest, i + 374, kBorder, source, 800 - kBorder);
            }
        });
        WaitForStep(start, i, msPerStep);
    }
    window.SetCursor(platform::Cursor::Arrow);
}

void CoverScreen(const platform::Canvas& source, int msPerStep) {
    platform::Window& window = platform::MainWindow();
    window.SetCursor(platform::Cursor::Wait);
    const platform::Canvas& curtain = CurtainColumn.hDC();
    const double start = NowMs();
    for (int i = 0; i < 400; ++i) {
        PaintWindow([&](platform::Canvas& dest) {
            Columns(dest, i, 1, curtain, 0);
            if (i < 373) {
                Columns(dest, i + 1, kBorder, source, 0);
            } else {
                Columns(dest, i + 1, 400 - i, source, 0);
            }
            Columns(dest, 799 - i, 1, curtain, 0);
            if (i < 373) {
                Columns(dest, 772 - i, kBorder, source, 800 - kBorder);
            } else {
                Columns(dest, 400, 399 - i, source, i + 401);
            }
        });
        WaitForStep(start, i, msPerStep);
    }
}
