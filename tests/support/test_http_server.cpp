/*
 * Serves HTTP on the loopback address, at a port the kernel picks, on one thread that handles one
 * connection at a time. Serve polls the listener every 20 ms so that it sees stop_ soon after the
 * destructor sets it. Each client is read until the head and its declared body have arrived, or
 * until 1 MB, and that text is stored under the mutex for LastRequest. The client then gets the
 * chosen behaviour: a fixed answer, silence, a 10 MB flood with or without a Content-Length
 * header, or a reset.
 */
#include "support/test_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {

// Every poll waits at most 20 ms, so all the loops below check stop_ at least that often.
constexpr int kPollMs = 20;
constexpr std::size_t kMaxRequest = 1 << 20;
constexpr std::size_t kFloodBytes = 10 * 1024 * 1024;

int OpenListener(int& port) {
    // Throws on failure, so the constructor fails instead of making a server that cannot listen.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port in the zeroed address is 0, so bind takes any free port and getsockname reads back
    // which one.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("bind");
    }
    port = ntohs(address.sin_port);
    return fd;
}

bool Readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, kPollMs) > 0;
}

// The head is lowercased so that the header name matches in any case, and the leading CRLF anchors
// it at the start of a line. With "Content-Length: 12" strtoul skips the space and gives 12; with
// no such header the length is 0.
std::size_t DeclaredLength(const std::string& head) {
    const std::string key = "\r\ncontent-length:";
    std::string lower = head;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::size_t at = lower.find(key);
    return at == std::string::npos ? 0 : std::strtoul(lower.c_str() + at + key.size(), nullptr, 10);
}

bool SendAll(int fd, const std::string& bytes, const std::atomic<bool>& stop) {
    std::size_t sent = 0;
    while (sent < bytes.size() && !stop) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // A send that timed out under SO_SNDTIMEO is retried until stop_ is set; any other error,
        // or 0 bytes, ends the send.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return sent == bytes.size();
}

}  // namespace

TestHttpServer::TestHttpServer(Behaviour behaviour, std::string answer)
    : behaviour_(behaviour), answer_(std::move(answer)) {
    // The listener is open before the thread starts, so Url can be used as soon as the constructor
    // returns.
    listener_ = OpenListener(port_);
    thread_ = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
    // The thread sees stop_ within one poll interval; the listener is closed only after the join,
    // because the thread is still using it until then.
    stop_ = true;
    thread_.join();
    close(listener_);
}

std::string TestHttpServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string TestHttpServer::LastRequest() const {
    std::lock_guard lock(mutex_);
    return lastRequest_;
}

void TestHttpServer::Serve() {
    while (!stop_) {
        if (!Readable(listener_)) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        // Every accepted client is counted, including one that closes before sending a whole
        // request.
        ++connections_;
        Handle(client);
        close(client);
    }
}

void TestHttpServer::Handle(int client) {
    // Sends wait at most this long, so that a client that stopped reading cannot hold the server.
    timeval sendLimit{0, 100'000};
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
    std::string request;
    char buffer[4096];
    while (!stop_ && request.size() < kMaxRequest) {
        const std::size_t headEnd = request.find("\r\n\r\n");
        // The request is complete once the bytes after the head reach the declared length: with
        // the head ending at offset 100 and a length of 12, 116 bytes are needed.
        if (headEnd != std::string::npos && request.size() >= headEnd + 4 + DeclaredLength(request)) break;
        if (!Readable(client)) continue;
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        // A client that closes or fails before its request is complete is dropped, and LastRequest
        // is left as it was.
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    {
        std::lock_guard lock(mutex_);
        lastRequest_ = request;
    }
    switch (behaviour_) {
        case Behaviour::Answer:
            SendAll(client, answer_, stop_);
            // Shutting the write side tells the client that the answer has ended.
            shutdown(client, SHUT_WR);
            break;
        case Behaviour::Silent:
            // Until the client gives up (or the test ends).
            while (!stop_) {
                if (Readable(client) && recv(client, buffer, sizeof buffer, 0) <= 0) break;
            }
            break;
        case Behaviour::FloodDeclared:
        case Behaviour::FloodUndeclared: {
            std::string head = "HTTP/1.0 200 OK\r\n";
            if (behaviour_ == Behaviour::FloodDeclared) {
                head += "Content-Length: " + std::to_string(kFloodBytes) + "\r\n";
            }
            if (!SendAll(client, head + "\r\n", stop_)) break;
            const std::string chunk(64 * 1024, 'x');
            // The flood stops at the first chunk that cannot be sent in full, for example once the
            // client stops reading.
            for (std::size_t sent = 0; sent < kFloodBytes && SendAll(client, chunk, stop_);)
                sent += chunk.size();
            break;
        }
        case Behaviour::Reset: {
            // Linger on with a zero timeout makes the close in Serve reset the connection instead
            // of closing it in order.
            linger abort{1, 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            break;
        }
    }
}

std::string HttpAnswer(int status, const std::string& body) {
    return "HTTP/1.0 " + std::to_string(status) +
           " Test\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// The port was free when the listener closed, but another program may take it before the test uses
// it.
int UnusedPort() {
    int port = 0;
    close(OpenListener(port));
    return port;
}

}  // namespace testing_support
