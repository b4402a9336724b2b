#pragma once
// A tiny HTTP server on 127.0.0.1 for exchange tests: it reads each request and then answers, stays
// silent, floods, or resets the connection. It serves until it is destroyed.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class TestHttpServer {
  public:
    enum class Behaviour {
        Answer,           // sends the given answer and closes
        Silent,           // accepts, reads the request and never answers
        FloodDeclared,    // a 10 MB body announced by Content-Length
        FloodUndeclared,  // a 10 MB body with no length, ended by closing
        Reset,            // reads the request and resets the connection
    };

    explicit TestHttpServer(Behaviour behaviour, std::string answer = {});
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string Url() const;
    // The last request received, head and body as they arrived.
    std::string LastRequest() const;
    int Connections() const { return connections_; }

  private:
    void Serve();
    void Handle(int client);

    Behaviour behaviour_;
    std::string answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::string lastRequest_;
    std::thread thread_;
};

// A whole HTTP/1.0 answer with the given status and body.
std::string HttpAnswer(int status, const std::string& body);

// A 127.0.0.1 port that nothing listens on (it was free a moment ago).
int UnusedPort();

}  // namespace testing_support
