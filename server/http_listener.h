#pragma once
// korvane-hofd's HTTP/1.x front: one thread waits on every connection at once (epoll) and reads requests
// as their bytes come, so a slow or silent client holds no worker; only whole requests go to the workers,
// which answer them in order per connection (pipelined requests included). Every limit is enforced as the
// bytes arrive, and a stop answers what is in progress for a bounded time, then closes.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "http_message.h"
#include "http_request_parser.h"

struct HttpListenerOptions {
    HttpLimits limits;
    std::chrono::milliseconds requestTimeout{10'000};  // a whole request, from its first byte
    std::chrono::milliseconds idleTimeout{5'000};      // a kept-alive connection with nothing sent
    std::chrono::milliseconds writeTimeout{5'000};     // sending one answer
    std::chrono::milliseconds stopGrace{3'000};        // after Stop, for requests already begun
    std::size_t workers = 16;
    std::size_t maxConnections = 4096;          // fewer when the process may not open that many descriptors
    std::size_t maxConnectionsPerAddress = 64;  // 0: no limit (behind a proxy, every client is its address)
};

// Answers one whole request from `peer` (the client's address). Called on worker threads.
using HttpHandler = std::function<HttpResponse(const HttpRequest& request, const std::string& peer)>;
// Receives one line per answered or refused request; it names the peer.
using HttpLog = std::function<void(const std::string& line)>;

class HttpListener {
  public:
    HttpListener(HttpListenerOptions options, HttpHandler handler, HttpLog log);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Listens with the system's largest accept queue. Port 0 picks a free port. Returns the port, or -1.
    int Bind(const std::string& address, int port);
    // Serves until Stop, then answers what is in progress for up to stopGrace and returns.
    void Run();
    // Safe from any thread, before or during Run.
    void Stop();

    struct Connection;

  private:
    void Accept();
    bool Admit(const std::string& peer);
    bool CloseIdleOf(const std::string& peer);
    void Released(const std::string& peer);
    void Receive(std::unique_ptr<Connection> connection);
    void Advance(std::unique_ptr<Connection> connection);
    void Refuse(std::unique_ptr<Connection> connection, int status);
    void Wait(std::unique_ptr<Connection> connection);
    void Drain(Connection& connection);
    void Sweep();
    void TakeReturned();
    void Work();
    void Answer(std::unique_ptr<Connection> connection);
    void Log(const std::string& peer, const HttpRequest* request, int status, std::size_t bytes) const;

    HttpListenerOptions options_;
    HttpHandler handler_;
    HttpLog log_;
    const std::size_t maxConnections_;  // the option, within the process's descriptor limit
    int listenFd_ = -1;
    int epollFd_ = -1;
    int wakeFd_ = -1;
    std::atomic<bool> stopRequested_ = false;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point stopDeadline_;
    // Connections the epoll thread owns, by descriptor.
    std::unordered_map<int, std::unique_ptr<Connection>> waiting_;
    // Every connection, wherever it is, in all and by address; a connection counts until it is destroyed.
    std::mutex peersMutex_;
    std::atomic<std::size_t> open_ = 0;
    std::unordered_map<std::string, std::size_t> connectionsOf_;
    // Whole requests for the workers, and connections they hand back.
    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::deque<std::unique_ptr<Connection>> jobs_;
    std::vector<std::unique_ptr<Connection>> returned_;
    bool workersDone_ = false;
    std::atomic<bool> closeAfterAnswer_ = false;
    std::vector<std::thread> workers_;
};
