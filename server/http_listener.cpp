#include "http_listener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

using Clock = std::chrono::steady_clock;

struct HttpListener::Connection {
    Connection(HttpListener& listener, int socket, std::string address)
        : owner(listener), fd(socket), peer(std::move(address)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    HttpListener& owner;
    int fd = -1;
    std::string peer;
    std::string received;
    Clock::time_point since;  // the first byte of the request being read, or the start of the wait for one
    HttpRequest request;      // the whole request a worker answers
    bool closing = false;     // answered with a refusal: what still comes is read and dropped
    bool continued = false;   // "100 Continue" sent for the request being read
    std::size_t dropped = 0;

    // Closing is counting: whoever drops a connection, wherever it is, frees its place.
    ~Connection() {
        close(fd);
        owner.Released(peer);
    }
};

namespace {

constexpr int kSweepMs = 100;
// A refused connection is read and dropped for this long so that its answer is not lost to a reset.
constexpr std::chrono::milliseconds kLingerTime{1000};
constexpr std::size_t kMaxLingerBytes = 1 << 20;

// What the client sent is logged only as printable ASCII, and briefly.
std::string Printable(const std::string& text) {
    constexpr std::size_t kMaxShown = 120;
    std::string shown;
    for (char c : text.substr(0, kMaxShown)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (text.size() > kMaxShown) shown += "...";
    return shown;
}

std::string PeerName(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "?";
    if (address.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    else if (address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    return text;
}

// Sends all of `text` within the deadline; false when the peer is gone or too slow.
bool SendAll(int fd, const std::string& text, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd out{fd, POLLOUT, 0};
        if (left.count() <= 0 || poll(&out, 1, static_cast<int>(left.count())) <= 0) return false;
    }
    return true;
}

void Watch(int epollFd, int fd, int operation) {
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    event.data.fd = fd;
    epoll_ctl(epollFd, operation, fd, &event);
}

}  // namespace

namespace {

// Room below the process's descriptor limit for the database's connections and files: an accept that
// failed for want of descriptors would leave the listening socket ready and the loop spinning.
std::size_t ConnectionLimit(std::size_t wanted) {
    constexpr rlim_t kReserved = 128;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    return limit.rlim_cur > 2 * kReserved ? std::min<std::size_t>(wanted, limit.rlim_cur - kReserved)
                                          : std::min<std::size_t>(wanted, limit.rlim_cur / 2);
}

}  // namespace

HttpListener::HttpListener(HttpListenerOptions options, HttpHandler handler, HttpLog log)
    : options_(std::move(options)),
      handler_(std::move(handler)),
      log_(std::move(log)),
      maxConnections_(ConnectionLimit(options_.maxConnections)),
      epollFd_(epoll_create1(EPOLL_CLOEXEC)),
      wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = wakeFd_;
    epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeFd_, &event);
}

HttpListener::~HttpListener() {
    waiting_.clear();
    jobs_.clear();
    returned_.clear();
    if (listenFd_ >= 0) close(listenFd_);
    close(wakeFd_);
    close(epollFd_);
}

int HttpListener::Bind(const std::string& address, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    for (addrinfo* candidate = found; candidate && fd < 0; candidate = candidate->ai_next) {
        fd = socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) continue;
        // No SO_REUSEPORT: a second server on the same port fails instead of sharing the connections.
        const int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The game opens a connection per request; a short queue would drop SYNs under load.
        if (bind(fd, candidate->ai_addr, candidate->ai_addrlen) != 0 || listen(fd, SOMAXCONN) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) return -1;
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    listenFd_ = fd;
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = listenFd_;
    epoll_ctl(epollFd_, EPOLL_CTL_ADD, listenFd_, &event);
    return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                             : reinterpret_cast<sockaddr_in&>(bound).sin_port);
}

void HttpListener::Stop() {
    stopRequested_ = true;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

void HttpListener::Run() {
    for (std::size_t i = 0; i < options_.workers; ++i) workers_.emplace_back([this] { Work(); });
    std::vector<epoll_event> events(256);
    auto nextSweep = Clock::now();
    while (true) {
        const int ready = epoll_wait(epollFd_, events.data(), static_cast<int>(events.size()), kSweepMs);
        for (int i = 0; i < ready; ++i) {
            const int fd = events[static_cast<std::size_t>(i)].data.fd;
            if (fd == listenFd_) {
                Accept();
            } else if (fd == wakeFd_) {
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t n = read(wakeFd_, &count, sizeof count);
            } else if (const auto found = waiting_.find(fd); found != waiting_.end()) {
                std::unique_ptr<Connection> connection = std::move(found->second);
                waiting_.erase(found);
                Receive(std::move(connection));
            }
        }
        TakeReturned();
        if (stopRequested_ && !stopping_) {
            // No new connections; requests already begun get until the deadline.
            stopping_ = true;
            closeAfterAnswer_ = true;
            stopDeadline_ = Clock::now() + options_.stopGrace;
            if (listenFd_ >= 0) {
                epoll_ctl(epollFd_, EPOLL_CTL_DEL, listenFd_, nullptr);
                close(listenFd_);
                listenFd_ = -1;
            }
            nextSweep = Clock::now();
        }
        if (Clock::now() >= nextSweep) {
            Sweep();
            nextSweep = Clock::now() + std::chrono::milliseconds(kSweepMs);
        }
        if (stopping_ && (open_ == 0 || Clock::now() >= stopDeadline_)) break;
    }
    {
        std::lock_guard lock(mutex_);
        workersDone_ = true;
    }
    jobReady_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    waiting_.clear();
    returned_.clear();
}

void HttpListener::Accept() {
    while (true) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int fd =
            accept4(listenFd_, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        std::string peer = PeerName(address);
        if (!Admit(peer)) {
            close(fd);
            continue;
        }
        const int yes = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto connection = std::make_unique<Connection>(*this, fd, std::move(peer));
        connection->since = Clock::now();
        Watch(epollFd_, fd, EPOLL_CTL_ADD);
        waiting_.emplace(fd, std::move(connection));
    }
}

// Each address may hold a few connections at most; when the table is full, an idle connection of the
// address holding the most makes room, so that one address cannot keep the others out.
bool HttpListener::Admit(const std::string& peer) {
    std::string heaviest;
    {
        std::lock_guard lock(peersMutex_);
        const auto found = connectionsOf_.find(peer);
        const std::size_t held = found == connectionsOf_.end() ? 0 : found->second;
        const std::size_t limit = options_.maxConnectionsPerAddress;
        if (limit > 0 && held >= limit) return false;
        if (open_ >= maxConnections_) {
            const auto most =
                std::max_element(connectionsOf_.begin(), connectionsOf_.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            if (most == connectionsOf_.end() || most->second <= held + 1) return false;
            heaviest = most->first;
        }
    }
    if (!heaviest.empty() && !CloseIdleOf(heaviest)) return false;
    std::lock_guard lock(peersMutex_);
    ++connectionsOf_[peer];
    ++open_;
    return true;
}

// One connection of `peer` waiting for its next request with nothing of it received, closed.
bool HttpListener::CloseIdleOf(const std::string& peer) {
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        const Connection& connection = *it->second;
        if (connection.peer == peer && connection.received.empty() && !connection.closing) {
            waiting_.erase(it);
            return true;
        }
    }
    return false;
}

void HttpListener::Released(const std::string& peer) {
    std::lock_guard lock(peersMutex_);
    --open_;
    const auto found = connectionsOf_.find(peer);
    if (found != connectionsOf_.end() && --found->second == 0) connectionsOf_.erase(found);
}

void HttpListener::Receive(std::unique_ptr<Connection> connection) {
    if (connection->closing) {
        Drain(*connection);
        return Wait(std::move(connection));
    }
    const HttpLimits& limits = options_.limits;
    // The parser refuses a request reaching past this; what lies beyond is never needed.
    const std::size_t cap = MaxHttpRequestBytes(limits);
    bool peerDone = false;
    char buffer[16384];
    while (connection->received.size() <= cap) {
        const ssize_t n = recv(connection->fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            if (connection->received.empty()) connection->since = Clock::now();
            connection->received.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        peerDone = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    const ParseOutcome outcome = ParseHttpRequest(connection->received, limits, connection->request);
    if (outcome.state == ParseOutcome::State::Refused) return Refuse(std::move(connection), outcome.status);
    if (outcome.state == ParseOutcome::State::Complete) return Advance(std::move(connection));
    if (peerDone) return;  // gone before a whole request came
    if (outcome.continueWanted && !connection->continued) {
        // Small enough for the socket's buffer, which holds nothing else while a request is being read.
        constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        [[maybe_unused]] const ssize_t sent =
            send(connection->fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
        connection->continued = true;
    }
    Wait(std::move(connection));
}

// A connection holding a whole request goes to the workers.
void HttpListener::Advance(std::unique_ptr<Connection> connection) {
    HttpRequest request;
    const ParseOutcome outcome = ParseHttpRequest(connection->received, options_.limits, request);
    if (outcome.state == ParseOutcome::State::Refused) return Refuse(std::move(connection), outcome.status);
    if (outcome.state == ParseOutcome::State::Incomplete) return Wait(std::move(connection));
    connection->request = std::move(request);
    connection->received.erase(0, outcome.consumed);
    connection->continued = false;
    connection->since = Clock::now();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(connection));
    }
    jobReady_.notify_one();
}

void HttpListener::Refuse(std::unique_ptr<Connection> connection, int status) {
    HttpResponse response;
    response.status = status;
    response.body = std::string(HttpReason(status)) + "\r\n";
    response.close = true;
    const std::string text = SerializeResponse(response, false);
    // Small enough for the socket's buffer; a client that cannot take it loses nothing it was promised.
    [[maybe_unused]] const ssize_t sent = send(connection->fd, text.data(), text.size(), MSG_NOSIGNAL);
    Log(connection->peer, nullptr, status, response.body.size());
    shutdown(connection->fd, SHUT_WR);
    connection->closing = true;
    connection->since = Clock::now();
    connection->received.clear();
    Drain(*connection);
    Wait(std::move(connection));
}

void HttpListener::Drain(Connection& connection) {
    char buffer[16384];
    ssize_t n;
    while ((n = recv(connection.fd, buffer, sizeof buffer, 0)) > 0)
        connection.dropped += static_cast<std::size_t>(n);
    if (n == 0 || connection.dropped > kMaxLingerBytes) connection.since = Clock::time_point{};
}

void HttpListener::Wait(std::unique_ptr<Connection> connection) {
    if (connection->closing && connection->since == Clock::time_point{}) return;
    const int fd = connection->fd;
    Watch(epollFd_, fd, EPOLL_CTL_MOD);
    waiting_.emplace(fd, std::move(connection));
}

// Ends connections that took too long: a request begun and not finished, a kept-alive connection left
// silent, a refused one lingering; on a stop, every one not in the middle of a request, and at the
// deadline all of them.
void HttpListener::Sweep() {
    const auto now = Clock::now();
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        Connection& connection = *it->second;
        const bool partial = !connection.received.empty();
        bool end = false;
        if (connection.closing) {
            end = stopping_ || now - connection.since > kLingerTime;
        } else if (partial && now - connection.since > options_.requestTimeout) {
            Log(connection.peer, nullptr, 408, 0);
            HttpResponse response;
            response.status = 408;
            const std::string text = SerializeResponse(response, false);
            [[maybe_unused]] const ssize_t sent = send(connection.fd, text.data(), text.size(), MSG_NOSIGNAL);
            end = true;
        } else if (!partial) {
            end = stopping_ || now - connection.since > options_.idleTimeout;
        }
        end = end || (stopping_ && now >= stopDeadline_);
        if (end) {
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpListener::TakeReturned() {
    std::vector<std::unique_ptr<Connection>> returned;
    {
        std::lock_guard lock(mutex_);
        returned.swap(returned_);
    }
    // A pipelined request already received is answered next; otherwise the connection waits for more.
    for (auto& connection : returned) {
        connection->since = Clock::now();
        if (!connection->received.empty()) {
            Advance(std::move(connection));
        } else {
            Wait(std::move(connection));
        }
    }
}

void HttpListener::Work() {
    while (true) {
        std::unique_ptr<Connection> connection;
        {
            std::unique_lock lock(mutex_);
            jobReady_.wait(lock, [this] { return workersDone_ || !jobs_.empty(); });
            if (jobs_.empty() || workersDone_) {
                // Past the stop deadline: what is still queued is closed unanswered.
                jobs_.clear();
                return;
            }
            connection = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Answer(std::move(connection));
    }
}

void HttpListener::Answer(std::unique_ptr<Connection> connection) {
    const HttpRequest& request = connection->request;
    HttpResponse response = handler_(request, connection->peer);
    response.headOnly = request.method == "HEAD";
    const bool keepAlive = request.keepAlive && !response.close && !closeAfterAnswer_;
    const bool sent =
        SendAll(connection->fd, SerializeResponse(response, keepAlive), Clock::now() + options_.writeTimeout);
    Log(connection->peer, &request, response.status, response.body.size());
    if (!sent || !keepAlive) return;
    {
        std::lock_guard lock(mutex_);
        returned_.push_back(std::move(connection));
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

void HttpListener::Log(const std::string& peer, const HttpRequest* request, int status,
                       std::size_t bytes) const {
    if (!log_) return;
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &parts);
    const std::string what = request ? Printable(request->method) + " " + Printable(request->target) : "- -";
    log_(std::string(stamp) + " " + peer + " " + what + " " + std::to_string(status) + " " +
         std::to_string(bytes));
}
