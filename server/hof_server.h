#pragma once
// The HTTP side of korvane-hofd: POST /korvane/reghof.asp stores an uploaded result, GET
// /korvane/hof_data.txt answers both tables, GET /healthz whether the database answers. A database that
// is away for a moment gets the request a 503. Requests are bounded in size and time and rate-limited per
// client address.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "hof_store.h"
#include "rate_limiter.h"

namespace httplib {
class Server;
}

struct HofServerOptions {
    std::size_t maxPayloadBytes = 4096;  // the game's form is under 100 bytes
    std::chrono::seconds ioTimeout{5};
    // A player uploads once a game and downloads when opening the screen; many players may share one
    // address behind a router, so the bucket is generous.
    double requestsPerSecond = 20;
    double burst = 200;
    std::size_t threads = 16;
    // Receives one line per request; empty: no log.
    std::function<void(const std::string&)> log;
};

class HofServer {
  public:
    HofServer(HofStore& store, HofServerOptions options);
    ~HofServer();
    HofServer(const HofServer&) = delete;
    HofServer& operator=(const HofServer&) = delete;

    // Port 0 picks a free port. Returns the port bound, or -1.
    int Bind(const std::string& address, int port);
    // Serves until Stop; requests being answered are finished first.
    void Run();
    // Safe from any thread.
    void Stop();

  private:
    HofStore& store_;
    HofServerOptions options_;
    RateLimiter limiter_;
    std::unique_ptr<httplib::Server> http_;
    std::atomic<bool> running_ = false;
    std::atomic<bool> stopRequested_ = false;
};
