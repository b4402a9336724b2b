#include "render/transitions.h"

#include <algorithm>
#include <functional>

#include "platform/window.h"
#include "render/graphics.h"
#include "session/screen_state.h"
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

constexpr int kSteps = 400;
constexpr int kLastOpeningStep = kBorder - 1;  // the edge strips come out of the middle until here
constexpr int kLastStripStep = 372;            // the cover's strips ride whole on the curtain until here

// Runs the steps at their pace; each draw brings the window up to the step due, drawing the steps
// skipped since the last draw at once, when the display can show a picture or at the end.
void RunSteps(int msPerStep, const std::function<void(platform::Canvas&, int, int)>& drawSteps) {
    if (Screens().ReduceMotion) {
        // A cut: the last step's picture at once.
        PaintWindow([&](platform::Canvas& dest) { drawSteps(dest, 0, kSteps - 1); });
        return;
    }
    platform::Window& window = platform::MainWindow();
    const double start = NowMs();
    int drawn = -1;
    for (int i = 0; i < kSteps; ++i) {
        if (i == kSteps - 1 || window.MsUntilRefresh() <= 0.0) {
            PaintWindow([&](platform::Canvas& dest) { drawSteps(dest, drawn + 1, i); });
            drawn = i;
        }
        WaitForStep(start, i, msPerStep);
    }
}

}  // namespace

void DrawRevealSteps(platform::Canvas& dest, const platform::Canvas& source, int first, int last) {
    // While opening, each step's two strips cover the last step's.
    if (first <= kLastOpeningStep) {
        const int i = std::min(last, kLastOpeningStep);
        Columns(dest, 399 - i, i + 1, source, 0);
        Columns(dest, 400, i + 1, source, 799 - i);
        first = kLastOpeningStep + 1;
    }
    if (first > last) return;
    // Each later step uncovers one column on either side and moves the strips out by one.
    Columns(dest, 426 - last, last - first + 1, source, 426 - last);
    Columns(dest, first + 373, last - first + 1, source, first + 373);
    Columns(dest, 399 - last, kBorder, source, 0);
    Columns(dest, last + 374, kBorder, source, 800 - kBorder);
}

void DrawCoverSteps(platform::Canvas& dest, const platform::Canvas& source, const platform::Canvas& curtain,
                    int first, int last) {
    // The strips ride on the curtain's edges, squeezed at the middle at the end; the left side goes first,
    // as the right curtain's last column covers the left strip's.
    for (int i = first; i <= last; ++i) Columns(dest, i, 1, curtain, 0);
    if (last <= kLastStripStep) {
        Columns(dest, last + 1, kBorder, source, 0);
    } else {
        Columns(dest, last + 1, 400 - last, source, 0);
    }
    for (int i = first; i <= last; ++i) Columns(dest, 799 - i, 1, curtain, 0);
    if (last <= kLastStripStep) {
        Columns(dest, 772 - last, kBorder, source, 800 - kBorder);
    } else {
        Columns(dest, 400, 399 - last, source, last + 401);
    }
}

void RevealScreen(const platform::Canvas& source, int msPerStep) {
    platform::Window& window = platform::MainWindow();
    window.SetCursor(platform::Cursor::Wait);
    window.Persistent().FillAll(platform::kBlack);
    RunSteps(msPerStep, [&](platform::Canvas& dest, int first, int last) {
        DrawRevealSteps(dest, source, first, last);
    });
    window.SetCursor(platform::Cursor::Arrow);
}

void CoverScreen(const platform::Canvas& source, int msPerStep) {
    platform::Window& window = platform::MainWindow();
    window.SetCursor(platform::Cursor::Wait);
    const platform::Canvas& curtain = CurtainColumn.hDC();
    RunSteps(msPerStep, [&](platform::Canvas& dest, int first, int last) {
        DrawCoverSteps(dest, source, curtain, first, last);
    });
}
