#include "render/transitions.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/window.h"
#include "render/graphics.h"
#include "session/screen_state.h"
#include "session/timing.h"

namespace {

constexpr int kBorder = 27;  // width of the backdrops' edge strips

// A step's columns, copied down the rows in one pass.
class ColumnSpans {
  public:
    void Add(int x, int width, const platform::Canvas& source, int sourceX, bool spread = false) {
        spans_[count_++] = {x, width, &source, sourceX, spread};
    }
    void DrawOn(platform::Canvas& dest) const { dest.CopyColumns({spans_.data(), count_}); }

  private:
    std::array<platform::ColumnSpan, 6> spans_{};
    std::size_t count_ = 0;
};

constexpr int kSteps = 400;
constexpr int kLastOpeningStep = kBorder - 1;  // the edge strips come out of the middle until here
constexpr int kLastStripStep = 372;            // the cover's strips ride whole on the curtain until here

// Runs the steps at their pace, paced against the transition's start so that the waits' overshoots do not
// add up. It wakes only when the display can show a new picture and a step is due, draws every step due by
// then at once, and shows the last step at its own time; the whole still takes all its steps' time.
// The steps are drawn on the screen only: the persistent image gets the whole transition at once with the
// last step, and so does the screen should it have been repainted from the old image on the way.
void RunSteps(int msPerStep, const std::function<void(platform::Canvas&, int, int)>& drawSteps) {
    if (Screens().ReduceMotion) {
        // A cut: the last step's picture at once.
        PaintWindow([&](platform::Canvas& dest) { drawSteps(dest, 0, kSteps - 1); });
        return;
    }
    platform::Window& window = platform::MainWindow();
    const double start = NowMs();
    const auto stepStart = [&](int step) { return start + static_cast<double>(step) * msPerStep; };
    constexpr int kLast = kSteps - 1;
    const long repaints = window.Repaints();
    int drawn = -1;
    int due = 0;
    while (true) {
        const double now = NowMs();
        if (IsSet(WaitAbort)) due = kLast;
        while (due < kLast && stepStart(due + 1) <= now) ++due;
        if (due == kLast) {
            if (window.IsOpen()) {
                drawSteps(window.Persistent(), 0, kLast);
                drawSteps(window.Screen(), window.Repaints() == repaints ? drawn + 1 : 0, kLast);
            }
            drawn = due;
        } else if (due > drawn && window.MsUntilRefresh() <= 0.0) {
            if (window.IsOpen()) drawSteps(window.Screen(), drawn + 1, due);
            drawn = due;
        }
        if (drawn == kLast) break;
        // The next picture: the next step's time, or the display's next refresh if that comes later, but
        // never past the last step's time.
        const double next = std::max(stepStart(drawn + 1), now + window.MsUntilRefresh());
        WaitUntil(std::min(next, stepStart(kLast)), false);
    }
    WaitUntil(stepStart(kSteps), false);
}

}  // namespace

void DrawRevealSteps(platform::Canvas& dest, const platform::Canvas& source, int first, int last) {
    ColumnSpans spans;
    // While opening, each step's two strips cover the last step's.
    if (first <= kLastOpeningStep) {
        const int i = std::min(last, kLastOpeningStep);
        spans.Add(399 - i, i + 1, source, 0);
        spans.Add(400, i + 1, source, 799 - i);
        first = kLastOpeningStep + 1;
    }
    if (first <= last) {
        // Each later step uncovers one column on either side and moves the strips out by one.
        spans.Add(426 - last, last - first + 1, source, 426 - last);
        spans.Add(first + 373, last - first + 1, source, first + 373);
        spans.Add(399 - last, kBorder, source, 0);
        spans.Add(last + 374, kBorder, source, 800 - kBorder);
    }
    spans.DrawOn(dest);
}

void DrawCoverSteps(platform::Canvas& dest, const platform::Canvas& source, const platform::Canvas& curtain,
                    int first, int last) {
    // The strips ride on the curtain's edges, squeezed at the middle at the end; the left side goes first,
    // as the right curtain's last column covers the left strip's.
    ColumnSpans spans;
    const int width = last - first + 1;
    spans.Add(first, width, curtain, 0, true);
    if (last <= kLastStripStep) {
        spans.Add(last + 1, kBorder, source, 0);
    } else {
        spans.Add(last + 1, 400 - last, source, 0);
    }
    spans.Add(800 - first - width, width, curtain, 0, true);
    if (last <= kLastStripStep) {
        spans.Add(772 - last, kBorder, source, 800 - kBorder);
    } else {
        spans.Add(400, 399 - last, source, last + 401);
    }
    spans.DrawOn(dest);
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
