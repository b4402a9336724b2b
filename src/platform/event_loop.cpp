/*
 * Turns SDL events into calls on the one registered FormEvents handler, fires due timers and
 * presents the main window, sharing one static LoopState. DoEvents drains the queue, fires timers,
 * then presents. SleepUntilNext waits in SDL until the nearer of the next timer or the next
 * present is due, and RunEventLoop and RunFor alternate the two. On the virtual clock, or before
 * SDL's events start, waiting means moving the clock on instead. Clicks come from pairing a left
 * press with its release, and focus changes are reported only when the active flag really changes.
 */
#include "platform/event_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/answering.h"
#include "base/clock.h"
#include "base/win1252.h"
#include "platform/key_codes.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace platform {
namespace {

struct LoopState {
    FormEvents* handler = nullptr;
    bool quit = false;
    bool active = true;
    bool leftPressed = false;  // a left press that a release turns into a click
    // Starting far in the past makes the first PresentPending take in events at once.
    double answeredMs = -1e9;  // when a wait without input last took in what the system sent
};

LoopState& State() {
    static LoopState state;
    return state;
}

// Buttons other than these three give 0, and callers drop their events.
int ButtonCode(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return kMouseLeft;
        case SDL_BUTTON_RIGHT:
            return kMouseRight;
        case SDL_BUTTON_MIDDLE:
            return kMouseMiddle;
        default:
            return 0;
    }
}

// Held buttons combine as bits: left and middle together give 1 | 4 = 5.
int HeldButtons(Uint32 sdlState) {
    int held = 0;
    if (sdlState & SDL_BUTTON_LMASK) held |= kMouseLeft;
    if (sdlState & SDL_BUTTON_RMASK) held |= kMouseRight;
    if (sdlState & SDL_BUTTON_MMASK) held |= kMouseMiddle;
    return held;
}

int CurrentShift() { return ShiftState(static_cast<Uint16>(SDL_GetModState())); }

// Handlers receive picture pixels, and the window records the mapped position before any handler
// runs.
void MapPointer(Sint32 wx, Sint32 wy, float& x, float& y) {
    MainWindow().MapToPicture(static_cast<float>(wx), static_cast<float>(wy), x, y);
    MainWindow().NotePointer(x, y);
}

// A restore that follows a focus gain changes nothing, so the form hears about it only once.
void SetActive(FormEvents& form, bool active) {
    LoopState& s = State();
    if (s.active == active) return;
    s.active = active;
    if (active) {
        form.FocusGained();
    } else {
        form.FocusLost();
    }
}

void DispatchWindowEvent(FormEvents& form, const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            SetActive(form, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            SetActive(form, false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            MainWindow().Repaint();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            form.CloseRequested();
            break;
        default:
            break;
    }
}

// Form_KeyPress takes its code by reference; a change it makes to the copy goes no further.
void DispatchKeyPress(FormEvents& form, int code) {
    int key = code;
    form.Form_KeyPress(key);
}

void Dispatch(const SDL_Event& e) {
    LoopState& s = State();
    // Events that arrive while no form is registered are dropped.
    if (!s.handler) return;
    FormEvents& form = *s.handler;
    float x = 0, y = 0;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            const int button = ButtonCode(e.button.button);
            if (button == 0) break;
            MapPointer(e.button.x, e.button.y, x, y);
            // The second press of a double click arrives as a double click instead of a press.
            if (button == kMouseLeft && e.button.clicks >= 2 && e.button.clicks % 2 == 0) {
                // clicks counts presses in a row: 2 and 4 give DblClick and 3 is an ordinary
                // press. Clearing leftPressed keeps the following release from also sending Click.
                s.leftPressed = false;
                form.Form_DblClick();
            } else {
                if (button == kMouseLeft) s.leftPressed = true;
                form.Form_MouseDown(button, CurrentShift(), x, y);
            }
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonCode(e.button.button);
            if (button == 0) break;
            MapPointer(e.button.x, e.button.y, x, y);
            form.Form_MouseUp(button, CurrentShift(), x, y);
            // A release after a double-click press still gives MouseUp, but no Click.
            if (button == kMouseLeft && s.leftPressed) {
                s.leftPressed = false;
                form.Form_Click();
            }
            break;
        }
        case SDL_MOUSEMOTION:
            MapPointer(e.motion.x, e.motion.y, x, y);
            form.Form_MouseMove(HeldButtons(e.motion.state), CurrentShift(), x, y);
            break;
        case SDL_MOUSEWHEEL: {
            // Flipped wheels are negated so that a positive count still means away from the user;
            // a purely sideways turn gives 0 and is dropped.
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (notches == 0) break;
            MapPointer(e.wheel.mouseX, e.wheel.mouseY, x, y);
            form.Form_MouseWheel(notches, x, y);
            break;
        }
        case SDL_KEYDOWN: {
            int code = VirtualKeyCode(e.key.keysym.sym);
            if (code == 0) break;
            // Form_KeyDown may change code through its reference; KeyPress gets the key that was
            // actually pressed.
            const int original = code;
            form.Form_KeyDown(code, ShiftState(e.key.keysym.mod));
            // Control keys also arrive as characters, as the game's keyboard handling expects.
            if (original == 8 || original == 9 || original == 13 || original == 27) {
                DispatchKeyPress(form, original);
            }
            break;
        }
        case SDL_TEXTINPUT:
            for (char c : base::Utf8ToWin1252(e.text.text)) {
                const int code = static_cast<unsigned char>(c);
                // Codes below 32 are skipped, since control keys reach KeyPress through the
                // KeyDown path above.
                if (code >= 32) DispatchKeyPress(form, code);
            }
            break;
        case SDL_WINDOWEVENT:
            DispatchWindowEvent(form, e.window);
            break;
        case SDL_QUIT:
            form.CloseRequested();
            break;
        default:
            break;
    }
}

void FireDueTimers() {
    // Handlers may create or delete timers: walk a snapshot and skip the ones gone meanwhile.
    const std::vector<Timer*> snapshot = AllTimers();
    for (Timer* timer : snapshot) {
        const auto& live = AllTimers();
        if (std::find(live.begin(), live.end(), timer) == live.end()) continue;
        // The time is read for each timer, so time spent in one timer's handler counts for the
        // timers after it.
        timer->FireIfDue(base::CurrentClock().NowMs());
    }
}

void PumpWhileOpen() {
    // Once the window is closed, the answering pump does nothing.
    if (MainWindow().IsOpen()) DoEvents();
}

}  // namespace

bool EventsQueued() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    // Events the display has sent only reach the queue after a pump, so checking without it could
    // miss waiting input.
    SDL_PumpEvents();
    // SDL keeps an internal end-of-poll marker in the queue; it is no event of ours.
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) || SDL_HasEvents(SDL_USEREVENT, SDL_LASTEVENT);
}

double MsUntilNextDue() {
    const double due = NextTimerDueMs();
    // A timer already overdue gives 0, not a negative wait: due at 1000 with the clock at 1200
    // gives max(0, -200) = 0.
    const double untilTimer = due < 0 ? -1.0 : std::max(0.0, due - base::CurrentClock().NowMs());
    const double untilPresent = MainWindow().MsUntilPresentDue();
    if (untilTimer < 0) return untilPresent;
    return untilPresent < 0 ? untilTimer : std::min(untilTimer, untilPresent);
}

bool SleepUntilNext(double limitMs) {
    base::Clock& clock = base::CurrentClock();
    double ms = MsUntilNextDue();
    // The limit replaces the wait when it is sooner or when nothing is due: a timer due in 30 with
    // a limit of 10 sleeps 10.
    if (limitMs >= 0 && (ms < 0 || limitMs < ms)) ms = limitMs;
    if (clock.IsVirtual() || !SDL_WasInit(SDL_INIT_EVENTS)) {
        // Queued input returns at once without sleeping, so the caller's DoEvents handles it
        // first.
        if (EventsQueued()) return true;
        if (ms < 0) return false;  // nothing can ever happen again
        clock.SleepMs(ms);
        return true;
    }
    SDL_Event e;
    // Rounding up keeps the wait from ending before the due time: 0.3 ms becomes 1.
    const int got = ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(ms)));
    // Only the event that woke the wait is handled here; any others stay queued for the next
    // DoEvents.
    if (got) Dispatch(e);
    return true;
}

void SetFormEvents(FormEvents* handler) {
    State().handler = handler;
    // A new form starts with the window active, as the form itself believes.
    State().active = true;
    // Long loads keep the window answered while it is open.
    base::SetAnsweringPump(handler ? PumpWhileOpen : nullptr);
}

void DoEvents() {
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Dispatch(e);
    }
    // Input is handled first, so changes made by handlers and timers reach the screen in the same
    // Present.
    FireDueTimers();
    MainWindow().Present();
}

void PresentPending() {
    // Taking in the system's events costs a round of display requests: a wait that wakes for each picture
    // (a transition) answers the system a few times a second, which is all it needs.
    constexpr double kAnswerEveryMs = 50.0;
    const double now = base::CurrentClock().NowMs();
    if (SDL_WasInit(SDL_INIT_EVENTS) &&
        (now - State().answeredMs >= kAnswerEveryMs || now < State().answeredMs)) {
        SDL_PumpEvents();
        State().answeredMs = now;
    }
    MainWindow().Present();
}

// This only sets the flag; the loop sees it after its current DoEvents or wait.
void QuitEventLoop() { State().quit = true; }

void RunEventLoop() {
    LoopState& s = State();
    // A quit set before the loop starts skips DoEvents entirely.
    while (!s.quit) {
        DoEvents();
        // The loop also ends when SleepUntilNext reports that nothing can ever happen again, which
        // happens only on the virtual clock with nothing due.
        if (s.quit || !SleepUntilNext(-1.0)) break;
    }
}

void RunFor(double ms) {
    base::Clock& clock = base::CurrentClock();
    const double end = clock.NowMs() + ms;
    while (true) {
        // DoEvents runs at least once, even for an ms of 0.
        DoEvents();
        const double now = clock.NowMs();
        if (now >= end) break;
        // With a non-negative limit there is always a time to sleep to, so the result needs no
        // check.
        SleepUntilNext(end - now);
    }
}

}  // namespace platform
