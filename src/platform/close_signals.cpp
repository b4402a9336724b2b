#include "platform/close_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};
constexpr char kClose = 'c';
constexpr char kStop = 's';

// Written by the handler, read by the watcher; -1 while no handler is installed.
volatile sig_atomic_t signalPipe = -1;

extern "C" void OnCloseSignal(int) {
    const int savedErrno = errno;
    const int fd = signalPipe;
    if (fd >= 0) {
        // A full pipe already holds a close that is waiting: a failed write loses nothing.
        const ssize_t written = write(fd, &kClose, 1);
        static_cast<void>(written);
    }
    errno = savedErrno;
}

}  // namespace

CloseSignals::CloseSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (pipe2(pipe_, O_CLOEXEC) != 0) return;
    fcntl(pipe_[1], F_SETFL, O_NONBLOCK);
    signalPipe = pipe_[1];
    watcher_ = std::thread([this] { Watch(); });
    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on, so a save under way is not cut short.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

CloseSignals::~CloseSignals() {
    if (!watcher_.joinable()) return;
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
    signalPipe = -1;
    // A pipe full of closes is emptied by the watcher, so the stop finds room.
    while (write(pipe_[1], &kStop, 1) < 0 && (errno == EINTR || errno == EAGAIN)) SDL_Delay(1);
    watcher_.join();
    close(pipe_[0]);
    close(pipe_[1]);
}

void CloseSignals::Watch() {
    bool closePending = false;
    for (;;) {
        // Before SDL's events start (or after they end) there is no queue: a close waits for one.
        pollfd readable{pipe_[0], POLLIN, 0};
        if (poll(&readable, 1, closePending ? 20 : -1) > 0) {
            // Many signals make one close: the quit event is posted once for what was read.
            char bytes[256];
            const ssize_t n = read(pipe_[0], bytes, sizeof bytes);
            if (n == 0 || std::memchr(bytes, kStop, n > 0 ? static_cast<std::size_t>(n) : 0)) return;
            if (n > 0) closePending = true;
        }
        if (closePending && SDL_WasInit(SDL_INIT_EVENTS)) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            closePending = false;
        }
    }
}

}  // namespace platform
