#include "hof_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <ctime>
#include <thread>

#include "hof_data_text.h"
#include "upload_form.h"

namespace {

constexpr const char* kHealthPath = "/healthz";
constexpr const char* kUploadPath = "/korvane/reghof.asp";
// The game adds a random query ("?123", or encoded as "%3F123") so that no cache answers for us.
constexpr const char* kDownloadPattern = R"(/korvane/hof_data\.txt(\?.*)?)";
// The game looks for this word, spelled so, in the answer to an upload.
constexpr const char* kUploadSucceeded = "Succeded\r\n";

void Answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "text/plain; charset=windows-1252");
}

// What the client sent is written to the log only as printable ASCII, and briefly.
std::string Printable(const std::string& text) {
    constexpr std::size_t kMaxShown = 120;
    std::string shown;
    for (char c : text.substr(0, kMaxShown)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (text.size() > kMaxShown) shown += "...";
    return shown;
}

std::string LogLine(const httplib::Request& request, const httplib::Response& response) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(stamp) + " " + request.remote_addr + " " + Printable(request.method) + " " +
           Printable(request.path) + " " + std::to_string(response.status) + " " +
           std::to_string(response.body.size());
}

}  // namespace

HofServer::HofServer(HofStore& store, HofServerOptions options)
    : store_(store),
      options_(std::move(options)),
      limiter_(options_.requestsPerSecond, options_.burst),
      http_(std::make_unique<httplib::Server>()) {
    const std::size_t threads = options_.threads;
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_->set_payload_max_length(options_.maxPayloadBytes);
    http_->set_read_timeout(options_.ioTimeout.count());
    http_->set_write_timeout(options_.ioTimeout.count());
    http_->set_keep_alive_timeout(2);
    http_->set_keep_alive_max_count(100);
    // Headers and body go out in separate writes; without this each answer waits for a delayed ACK.
    http_->set_tcp_nodelay(true);
    // Without the library's SO_REUSEPORT, a second server started on the same port fails to start
    // instead of silently sharing the connections.
    http_->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (limiter_.Allow(request.remote_addr, RateLimiter::Clock::now()))
            return httplib::Server::HandlerResponse::Unhandled;
        Answer(response, 429, "Too many requests\r\n");
        return httplib::Server::HandlerResponse::Handled;
    });

    http_->Post(kUploadPath, [this](const httplib::Request& request, httplib::Response& response) {
        UploadCheck check = CheckUploadForm(request.body);
        if (!check.result) return Answer(response, 400, check.error + "\r\n");
        check.result->uploadedAt = std::time(nullptr);
        store_.Add(*check.result);
        Answer(response, 200, kUploadSucceeded);
    });

    http_->Get(kDownloadPattern, [this](const httplib::Request&, httplib::Response& response) {
        Answer(response, 200,
               FormatHofData(store_.Best(kClassicGame, kHofTableEntries),
                             store_.Best(kTimedGame, kHofTableEntries)));
    });

    // For a load balancer: 200 only while the database answers.
    http_->Get(kHealthPath, [this](const httplib::Request&, httplib::Response& response) {
        if (store_.Healthy()) return Answer(response, 200, "OK\r\n");
        Answer(response, 503, "Database unavailable\r\n");
    });

    http_->set_exception_handler(
        [this](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            std::string what = "unknown error";
            bool passing = false;
            try {
                std::rethrow_exception(error);
            } catch (const HofStoreUnavailable& e) {
                what = e.what();
                passing = true;
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            if (options_.log) options_.log("error: " + what);
            if (!passing) return Answer(response, 500, "Server error\r\n");
            // Nothing was stored; the client may send the same request again shortly.
            Answer(response, 503, "Service unavailable\r\n");
            response.set_header("Retry-After", "1");
        });

    if (options_.log) {
        http_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
            options_.log(LogLine(request, response));
        });
    }
}

HofServer::~HofServer() = default;

int HofServer::Bind(const std::string& address, int port) {
    if (port == 0) return http_->bind_to_any_port(address);
    return http_->bind_to_port(address, port) ? port : -1;
}

void HofServer::Run() {
    running_ = true;
    if (!stopRequested_) http_->listen_after_bind();
    running_ = false;
}

void HofServer::Stop() {
    stopRequested_ = true;
    // The accept loop can only be stopped once it runs; a Stop that comes first waits for it.
    while (running_ && !http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http_->stop();
}
