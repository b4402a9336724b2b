// The hall-of-fame server under load on this machine: a database of 100,000 results, then 8 loopback
// clients on kept-alive connections, first uploading as fast as they can, then downloading the tables.
// Reports uploads per second and the download latency (median and 99th percentile).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "hofd_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kStoredResults = 100'000;
constexpr int kClients = 8;
constexpr auto kPhase = std::chrono::seconds(5);

void FillDatabase(HofStore& store) {
    for (int i = 0; i < kStoredResults; ++i)
        store.Add({"Filler " + std::to_string(i % 1000), 1 + (i * 7919) % 500'000, 1 + i % 100, i % 2,
                   1'700'000'000});
}

// Runs `request` from kClients threads for kPhase; returns each request's duration in microseconds and
// counts the failed ones.
template <class Request>
std::vector<double> RunClients(const hofd_test::RunningServer& server, Request request, int& failures) {
    std::vector<std::vector<double>> perClient(kClients);
    std::atomic<int> failed = 0;
    const auto end = Clock::now() + kPhase;
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            auto client = server.Client();
            client.set_keep_alive(true);
            for (int i = 0; Clock::now() < end; ++i) {
                const auto start = Clock::now();
                if (!request(client, c, i)) ++failed;
                perClient[c].push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            }
        });
    }
    for (auto& thread : threads) thread.join();
    failures = failed;
    std::vector<double> all;
    for (const auto& durations : perClient) all.insert(all.end(), durations.begin(), durations.end());
    std::sort(all.begin(), all.end());
    return all;
}

double Percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1,
                           static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
}

}  // namespace

int main() {
    hofd_test::TempFolder folder;
    hofd_test::RunningServer server(folder.path() / "hof.db", hofd_test::UnlimitedOptions());
    const auto fillStart = Clock::now();
    FillDatabase(server.store());
    std::printf("database of %d results filled in %.1f s\n", kStoredResults,
                std::chrono::duration<double>(Clock::now() - fillStart).count());

    int failures = 0;
    const auto uploads = RunClients(
        server,
        [](httplib::Client& client, int c, int i) {
            const int score = 1 + (c * 1'000'003 + i) % 9'000'000;
            const auto response = hofd_test::Post(client, hofd_test::UploadForm("Bench", score, i % 2, 50));
            return response && response->status == 200;
        },
        failures);
    std::printf(
        "uploads, %d clients: %.0f per second (%zu in %lld s, %d failed); latency median %.2f ms, p99 %.2f "
        "ms\n",
        kClients, static_cast<double>(uploads.size()) / static_cast<double>(kPhase.count()), uploads.size(),
        static_cast<long long>(kPhase.count()), failures, Percentile(uploads, 0.5) / 1000,
        Percentile(uploads, 0.99) / 1000);

    const auto downloads = RunClients(
        server,
        [](httplib::Client& client, int, int i) {
            const auto response = client.Get("/korvane/hof_data.txt?" + std::to_string(i));
            return response && response->status == 200 &&
                   hofd_test::ParseDownload(response->body).size() == 30;
        },
        failures);
    std::printf("downloads, %d clients: median %.2f ms, p99 %.2f ms (%zu downloads, %d failed)\n", kClients,
                Percentile(downloads, 0.5) / 1000, Percentile(downloads, 0.99) / 1000, downloads.size(),
                failures);
    return 0;
}
