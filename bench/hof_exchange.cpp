// CPU used while a hall-of-fame exchange waits the full 15 seconds on a server that never answers, and
// the game's own blocking wait, each beside the floor of the same run: the window sleeping in SDL's event
// wait. Run it under xvfb-run: SDL's dummy video driver polls its waits.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "bench_window.h"
#include "cpu_share.h"
#include "platform/curl_library.h"
#include "platform/http_client.h"
#include "platform/window.h"
#include "session/timing.h"

namespace {

// A socket that listens and never accepts: the system completes the connection and takes the request,
// and no answer ever comes.
class SilentServer {
  public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        listen(fd_, 4);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { close(fd_); }
    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/korvane/hof%5Fdata%2Etxt";
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

void OpenWindow() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::Window& window = platform::MainWindow();
    if (!window.IsOpen()) window.Open("Korvane", false);
    InitClock();
}

void PendingExchangeCpu(benchmark::State& state) {
    OpenWindow();
    SilentServer server;
    platform::HttpRequest request;
    request.Url = server.Url();
    request.Body = "%3F123456789";
    // The library is loaded by the first exchange of a run; what is measured is an exchange in progress.
    if (!platform::Curl()) state.SkipWithError("no HTTP library");
    for (auto _ : state) {
        platform::HttpResponse response;
        state.counters["cpu_share_percent"] = CpuSharePercent([&] {
            if (platform::Exchange(request, response)) state.SkipWithError("the silent server answered");
        });
        state.counters["floor_percent"] = IdleWindowPercent(5000);
    }
    LabelVideoDriver(state);
    platform::MainWindow().Close();
}
BENCHMARK(PendingExchangeCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

void IdleWaitCpu(benchmark::State& state) {
    OpenWindow();
    for (auto _ : state) {
        state.counters["cpu_share_percent"] = CpuSharePercent([] { Wait(15000, true); });
        state.counters["floor_percent"] = IdleWindowPercent(5000);
    }
    LabelVideoDriver(state);
    platform::MainWindow().Close();
}
BENCHMARK(IdleWaitCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
