#pragma once
// A plain TCP connection to a server on this machine, for requests no HTTP library would send.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace hofd_test {

class RawConnection {
  public:
    // `from`: the loopback address the connection comes from (any of 127.0.0.0/8), as another client's.
    explicit RawConnection(int port, const char* from = "127.0.0.1")
        : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        inet_pton(AF_INET, from, &source.sin_addr);
        bind(fd_, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { close(fd_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }

    // Whether the server closed the connection within `ms` (it reads as ended, or was reset).
    bool ClosedByServer(int ms) {
        pollfd in{fd_, POLLIN, 0};
        if (poll(&in, 1, ms) <= 0) return false;
        char byte;
        return recv(fd_, &byte, 1, MSG_PEEK) <= 0;
    }

    // False once the server stopped taking bytes (it answered and closed, or reset the connection).
    bool Send(const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // What arrives until the server closes, `until` has shown up `times` times, or `ms` pass.
    std::string Read(int ms, const std::string& until = {}, int times = 1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (until.empty() || Count(until) < times) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd in{fd_, POLLIN, 0};
            if (left.count() <= 0 || poll(&in, 1, static_cast<int>(left.count())) <= 0) break;
            char buffer[4096];
            const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            received_.append(buffer, static_cast<std::size_t>(n));
        }
        return received_;
    }

  private:
    int Count(const std::string& text) const {
        int count = 0;
        for (std::size_t at = received_.find(text); at != std::string::npos;
             at = received_.find(text, at + 1))
            ++count;
        return count;
    }

    int fd_;
    bool connected_ = false;
    std::string received_;
};

}  // namespace hofd_test
