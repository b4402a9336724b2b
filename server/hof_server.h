#pragma once
// The HTTP side of korvane-hofd: POST /korvane/reghof.asp stores an uploaded result, GET
// /korvane/hof_data.txt answers both tables as the game reads them, GET / and /korvane/ show them as a page
// (with today's daily table) and GET /korvane/hof.json as JSON; GET /healthz says whether an upload can be
// stored now. POST /korvane/daily stores a daily crossword's result, GET /korvane/daily/YYYY-MM-DD.json
// answers a day's table to the game and GET /daily/YYYY-MM-DD shows it as a page. A database that
// is away for a moment gets the request a 503. Requests are bounded in size and time and rate-limited per
// client address.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "base/utc_time.h"
#include "daily_maximums.h"
#include "hof_store.h"
#include "hof_views.h"
#include "http_listener.h"
#include "rate_limiter.h"

struct HofServerOptions {
    std::size_t maxPayloadBytes = 4096;       // the game's form is under 100 bytes
    std::chrono::seconds ioTimeout{5};        // a kept-alive connection's silence; sending one answer
    std::chrono::seconds requestTimeout{10};  // receiving one whole request, however it trickles in
    std::chrono::seconds stopGrace{3};        // after Stop, for requests already begun
    // A player uploads once a game and downloads when opening the screen; many players may share one
    // address behind a router, so the bucket is generous.
    double requestsPerSecond = 20;
    double burst = 200;
    std::size_t threads = 16;
    std::size_t maxConnections = 4096;
    std::size_t connectionsPerAddress = 64;  // 0: no limit
    // How soon a result another instance stored shows here.
    std::chrono::milliseconds versionCheck{250};
    // Before the tables were ever read, how long a download waits for them before its 503.
    std::chrono::milliseconds firstReadWait{4000};
    // How long a stored upload's answer waits for the tables to be read again with it.
    std::chrono::milliseconds refreshWait{1000};
    // The most a day's crossword can score; empty: the game's rule over the content in dataDir.
    DailyMaximums::Rule dailyMaximum;
    std::string dataDir;
    // How long a daily upload waits for its day's maximum to be built before its 503.
    std::chrono::milliseconds maximumWait{4000};
    // The wall clock that says which days take daily uploads.
    DailyMaximums::UtcNow utcNow = base::UtcNow;
    // Receives one line per request, naming the client; empty: no log.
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
    // Serves until Stop; requests in progress are answered for up to stopGrace.
    void Run();
    // Safe from any thread.
    void Stop();

  private:
    HttpResponse Handle(const HttpRequest& request, const std::string& peer);
    HttpResponse Upload(const HttpRequest& request);
    HttpResponse DailyUpload(const HttpRequest& request);
    HttpResponse DailyTable(const HttpRequest& request, std::string_view date, bool page);
    HttpResponse Page(const HttpRequest& request, const HofViews& views, int places);
    // Runs a store call that uploads, keeping the health check's account.
    template <typename Call>
    auto Storing(Call call);
    HttpResponse Health();
    HttpResponse StoreFailure(const std::string& peer, std::exception_ptr error);

    HofStore& store_;
    HofServerOptions options_;
    RateLimiter limiter_;
    HofViewCache views_;
    DailyMaximums maximums_;
    // Milliseconds on the steady clock of the last upload stored and the last that could not be.
    std::atomic<int64_t> lastStoredMs_ = 0;
    std::atomic<int64_t> lastFailedMs_ = 0;
    std::unique_ptr<HttpListener> http_;
};
