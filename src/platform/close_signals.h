#pragma once
// The signals that end a desktop session or a terminal run (SIGTERM at logout, SIGHUP when the terminal
// goes, SIGINT from Ctrl+C) close the game as its window's close button does: each becomes an SDL_QUIT
// event for the event loop. The handler only writes a byte into a pipe; a watcher thread posts the event,
// so nothing unsafe runs inside the handler and a signal during a save merely queues another close.
#include <csignal>
#include <thread>

namespace platform {

class CloseSignals {
  public:
    // Installs the handlers (before SDL starts, so SDL keeps its own away).
    CloseSignals();
    // Puts the earlier handlers back and ends the watcher.
    ~CloseSignals();
    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

  private:
    void Watch();

    int pipe_[2] = {-1, -1};
    struct sigaction previous_[3] = {};
    std::thread watcher_;
};

}  // namespace platform
