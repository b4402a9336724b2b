#include "hof_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "engine_test.h"
#include "hofd_fixture.h"
#include "postgres_cluster.h"
#include "postgres_hof_store.h"
#include "raw_connection.h"

namespace {

using hofd_test::DownloadedEntry;
using hofd_test::ParseDownload;
using hofd_test::Post;
using hofd_test::RunningServer;
using hofd_test::UnlimitedOptions;
using hofd_test::UploadForm;

using hofd_test::Backend;

// Every case runs on each storage engine: the server answers the same whichever keeps the results.
class HofServerTest : public hofd_test::EngineTest {
  protected:
    static std::vector<DownloadedEntry> Download(RunningServer& server, const std::string& path) {
        auto client = server.Client();
        const auto response = client.Get(path);
        EXPECT_TRUE(response);
        if (!response) return {};
        EXPECT_EQ(response->status, 200);
        EXPECT_EQ(response->get_header_value("Content-Type").rfind("text/plain", 0), 0u);
        return ParseDownload(response->body);
    }
    static std::vector<DownloadedEntry> Download(RunningServer& server) {
        return Download(server, "/korvane/hof_data.txt");
    }

    static int Upload(RunningServer& server, const std::string& body) {
        auto client = server.Client();
        const auto response = Post(client, body);
        EXPECT_TRUE(response);
        return response ? response->status : -1;
    }

    static std::size_t Stored(RunningServer& server) {
        const HofTables tables = server.store().Best(1'000'000);
        return tables[kClassicGame].size() + tables[kTimedGame].size();
    }

    // Options whose log lines are kept in `logLines_`.
    HofServerOptions LoggingOptions() {
        HofServerOptions options = UnlimitedOptions();
        options.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            logLines_.push_back(line);
        };
        return options;
    }

    std::mutex logMutex_;
    std::vector<std::string> logLines_;
};

TEST_P(HofServerTest, UploadAnswersTheGamesSuccessWordAndShowsInTheDownload) {
    RunningServer server(OpenStore(), UnlimitedOptions());
    auto client = server.Client();
    const auto response = Post(client, UploadForm("Ann+Lee", 1234, 1, 7));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_NE(response->body.find("Succeded"), std::string::npos);

    const auto entries = Download(server);
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[15].name, "Ann Lee" + std::string(13, ' '));
    EXPECT_EQ(entries[15].score, "1234");
    EXPECT_EQ(entries[15].level, "7");
    EXPECT_EQ(entries[0].score, "0") << "the classic table is still empty";
}

TEST_P(HofServerTest, RefusedUploadsAnswer400AndStoreNothing) {
    RunningServer server(OpenStore(), UnlimitedOptions());
    const std::string bodies[] = {
        "name=A&gametype=1&score=500&code=" + HofCheckValue(500) + "1&gametype=0&level=3",
        UploadForm("Ann", -5, 0, 3),
        UploadForm("Ann", 500, 0, 3) + "&admin=1",
        "name=Ann&score=500&code=00001&gametype=0&level=3",
        UploadForm("Ann", 500, 7, 3),
        UploadForm("Ann", 500, 0, 100000000),
        UploadForm("A%0AB", 500, 0, 3),
    };
    for (const std::string& body : bodies) {
        auto client = server.Client();
        const auto response = Post(client, body);
        ASSERT_TRUE(response) << body;
        EXPECT_EQ(response->status, 400) << body;
        EXPECT_EQ(response->body.find("Succeded"), std::string::npos);
        EXPECT_FALSE(response->body.empty()) << "a short reason";
    }
    EXPECT_EQ(Stored(server), 0u);
}

TEST_P(HofServerTest, NamesThatLookLikeSqlOrFieldsAreStoredLiterally) {
    RunningServer server(OpenStore(), UnlimitedOptions());
    EXPECT_EQ(Upload(server, UploadForm("%27%3BDROP+TABLE+results", 900, 0, 2)), 200);
    EXPECT_EQ(Upload(server, UploadForm("A%26gametype%3D1", 800, 0, 2)), 200);
    const auto entries = Download(server);
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[0].name, "';DROP TABLE results");
    EXPECT_EQ(entries[1].name, "A&gametype=1" + std::string(8, ' '));
    EXPECT_EQ(entries[15].score, "0") << "nothing reached the timed table";
}

TEST_P(HofServerTest, TablesAreBestFirstWithTheEarlierUploadFirstOnTies) {
    RunningServer server(OpenStore(), UnlimitedOptions());
    const std::pair<const char*, int> uploads[] = {
        {"Low", 100}, {"TieFirst", 500}, {"High", 900}, {"TieSecond", 500}, {"TieThird", 500}};
    for (const auto& [name, score] : uploads) ASSERT_EQ(Upload(server, UploadForm(name, score, 0, 5)), 200);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Upload(server, UploadForm("T" + std::to_string(i), 50 + i, 1, 5)), 200);

    const auto entries = Download(server);
    ASSERT_EQ(entries.size(), 30u);
    const std::vector<std::string> classic = {"High", "TieFirst", "TieSecond", "TieThird", "Low"};
    for (std::size_t i = 0; i < classic.size(); ++i)
        EXPECT_EQ(entries[i].name.substr(0, classic[i].size()), classic[i]);
    EXPECT_EQ(entries[5].name, std::string(20, ' '));
    // Twenty timed results: the fifteen best, from 69 down to 55.
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(entries[15 + i].score, std::to_string(69 - i));
}

// Older games send the path percent-encoded; a proxy or cache in front may pass either form.
TEST_P(HofServerTest, TheDownloadPathIsTakenPlainOrEncodedAndItsCacheBreakingQueryIgnored) {
    RunningServer server(OpenStore(), UnlimitedOptions());
    ASSERT_EQ(Upload(server, UploadForm("Ann", 300, 0, 1)), 200);
    for (const char* path :
         {"/korvane/hof_data.txt", "/korvane/hof_data.txt?123456", "/korvane/hof_data.txt%3F123456",
          "/korvane/hof%5Fdata%2Etxt", "/korvane/hof%5fdata%2etxt%3F99"}) {
        const auto entries = Download(server, path);
        ASSERT_EQ(entries.size(), 30u) << path;
        EXPECT_EQ(entries[0].score, "300") << path;
    }
    auto client = server.Client();
    const auto other = client.Get("/korvane/hof_data.txtx");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 404);
}

// One HTTP/1.0 exchange over a plain socket, for requests a library client would not send.
std::string RawExchange(int port, const std::string& request) {
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval timeout{5, 0};
    setsockopt(socketFd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string answer;
    if (connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socketFd, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        for (ssize_t n; (n = recv(socketFd, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(n));
    }
    close(socketFd);
    return answer;
}

TEST_P(HofServerTest, TheGamesOwnHttp10RequestsAreAnswered) {
    RunningServer server(OpenStore(), UnlimitedOptions());
    const std::string form = UploadForm("Ann", 2500, 0, 12);
    const std::string upload =
        RawExchange(server.port(),
                    "POST /korvane/reghof.asp HTTP/1.0\r\nUser-Agent: korvane\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                        std::to_string(form.size()) + "\r\n\r\n" + form);
    EXPECT_EQ(upload.rfind("HTTP/1.1 200", 0), 0u) << upload;
    EXPECT_NE(upload.find("Succeded"), std::string::npos);
    // The download may carry its cache-breaking text as a request body.
    const std::string download = RawExchange(
        server.port(), "GET /korvane/hof_data.txt HTTP/1.0\r\nContent-Length: 9\r\n\r\n%3F123456");
    ASSERT_EQ(download.rfind("HTTP/1.1 200", 0), 0u) << download;
    const auto entries = ParseDownload(download.substr(download.find("\r\n\r\n") + 4));
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[0].score, "2500");
}

TEST_P(HofServerTest, RestartKeepsTheResults) {
    {
        RunningServer server(OpenStore(), UnlimitedOptions());
        ASSERT_EQ(Upload(server, UploadForm("Kept", 4321, 1, 9)), 200);
    }
    RunningServer again(OpenStore(), UnlimitedOptions());
    const auto entries = Download(again);
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[15].name.substr(0, 4), "Kept");
    EXPECT_EQ(entries[15].score, "4321");
    EXPECT_EQ(entries[15].level, "9");
}

// A database fault is a 500; a database that is away for a moment is a 503 the client may retry, and
// the health check says so. Neither is ever an upload's success.
TEST(HofServerStoreFailure, IsNeverReportedAsSuccess) {
    struct FailingStore final : HofStore {
        explicit FailingStore(bool passing) : passing_(passing) {}
        void Add(const HofResult&) override { Fail("disk full"); }
        HofTables Best(int) override { Fail("disk gone"); }
        std::string Version() override { Fail("disk gone"); }
        bool Healthy(bool) override { return false; }
        bool AddDaily(const DailyResult&) override { Fail("disk full"); }
        DailyStandings Daily(int64_t, int, const std::string&) override { Fail("disk gone"); }
        [[noreturn]] void Fail(const char* what) const {
            if (passing_) throw HofStoreUnavailable(what);
            throw HofStoreError(what);
        }
        bool passing_;
    };
    for (const bool passing : {false, true}) {
        std::vector<std::string> log;
        HofServerOptions options = UnlimitedOptions();
        options.log = [&log](const std::string& line) { log.push_back(line); };
        const int expected = passing ? 503 : 500;
        {
            RunningServer server(std::make_unique<FailingStore>(passing), options);
            auto client = server.Client();
            const auto upload = Post(client, UploadForm("Ann", 500, 0, 3));
            ASSERT_TRUE(upload);
            EXPECT_EQ(upload->status, expected);
            EXPECT_EQ(upload->body.find("Succeded"), std::string::npos);
            const auto download = client.Get("/korvane/hof_data.txt");
            ASSERT_TRUE(download);
            EXPECT_EQ(download->status, expected);
            const auto health = client.Get("/healthz");
            ASSERT_TRUE(health);
            EXPECT_EQ(health->status, 503);
        }
        ASSERT_GE(log.size(), 1u);
        EXPECT_EQ(log[0], "error: 127.0.0.1 disk full");
    }
}

TEST_P(HofServerTest, HealthCheckAnswers200WhileTheDatabaseAnswers) {
    RunningServer server(OpenStore(), UnlimitedOptions());
    auto client = server.Client();
    const auto health = client.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
}

// A client that lost the answer to its upload sends it again; the result is kept once. The same result
// uploaded again after the retry window is a new one.
TEST_P(HofServerTest, AnUploadSentAgainIsStoredOnce) {
    const std::unique_ptr<HofStore> store = OpenStore();
    const HofResult result{"Ann", 4000, 8, kTimedGame, 1'700'000'000};
    store->Add(result);
    store->Add(result);
    HofResult other = result;
    other.level = 9;
    store->Add(other);
    HofResult later = result;
    later.uploadedAt += kRetryWindowSeconds + 1;
    store->Add(later);
    EXPECT_EQ(store->Best(100)[kTimedGame].size(), 3u);
    EXPECT_TRUE(store->Best(100)[kClassicGame].empty());
}

// Uploads arriving at once share transactions: each is stored once with its bytes as sent, and copies of
// one result sent together (a client trying again while the first is still being stored) are one.
TEST_P(HofServerTest, UploadsArrivingTogetherAreEachStoredOnceAsSent) {
    const std::unique_ptr<HofStore> store = OpenStore();
    constexpr int kCopies = 12;
    std::vector<HofResult> results;
    for (int i = 0; i < kCopies; ++i)
        results.push_back({"Twice\xE9", 7000, 5, kClassicGame, 1'700'000'000 + i});
    for (int i = 0; i < kCopies; ++i)
        results.push_back({"\x80" + std::to_string(i) + "\xFF", 100 + i, 1 + i, i % 2, 1'700'000'000 + i});
    std::atomic<int> ready = 0;
    std::vector<std::thread> uploaders;
    for (const HofResult& result : results)
        uploaders.emplace_back([&store, &ready, &result] {
            ++ready;
            while (ready < static_cast<int>(2 * kCopies)) std::this_thread::yield();
            store->Add(result);
        });
    for (auto& uploader : uploaders) uploader.join();

    const HofTables tables = store->Best(100);
    EXPECT_EQ(std::count_if(tables[kClassicGame].begin(), tables[kClassicGame].end(),
                            [](const HofResult& r) { return r.name == "Twice\xE9"; }),
              1);
    for (int i = 0; i < kCopies; ++i) {
        const auto& table = tables[static_cast<std::size_t>(i % 2)];
        const auto found =
            std::find_if(table.begin(), table.end(), [i](const HofResult& r) { return r.score == 100 + i; });
        ASSERT_NE(found, table.end()) << i;
        EXPECT_EQ(found->name, "\x80" + std::to_string(i) + "\xFF");
        EXPECT_EQ(found->level, 1 + i);
        EXPECT_EQ(found->uploadedAt, 1'700'000'000 + i);
    }
    EXPECT_EQ(tables[kClassicGame].size() + tables[kTimedGame].size(), static_cast<std::size_t>(kCopies + 1));
}

// The form check keeps such a result out; should one get through, the database refuses it as a fault
// (500, not a passing 503) and the store goes on working.
TEST_P(HofServerTest, AResultTheDatabaseRefusesIsAFaultAndTheStoreGoesOn) {
    const std::unique_ptr<HofStore> store = OpenStore();
    const HofResult wrongType{"Ann", 4000, 8, 7, 1'700'000'000};
    try {
        store->Add(wrongType);
        ADD_FAILURE() << "game type 7 was stored";
    } catch (const HofStoreUnavailable& error) {
        ADD_FAILURE() << "reported as passing: " << error.what();
    } catch (const HofStoreError&) {
    }
    store->Add({"Ann", 4000, 8, kClassicGame, 1'700'000'000});
    EXPECT_EQ(store->Best(100)[kClassicGame].size(), 1u);
    EXPECT_TRUE(store->Healthy(true));
}

TEST_P(HofServerTest, OversizedBodiesAreRefusedUnread) {
    RunningServer server(OpenStore(), UnlimitedOptions());
    const std::string body = UploadForm("Ann", 500, 0, 3) + std::string(8000, ' ');
    auto client = server.Client();
    const auto response = Post(client, body);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 413);
    EXPECT_EQ(Stored(server), 0u);
}

TEST_P(HofServerTest, AClientOverItsRateIsTurnedAway) {
    HofServerOptions options;
    options.requestsPerSecond = 0.001;
    options.burst = 3;
    RunningServer server(OpenStore(), options);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Upload(server, UploadForm("Ann", 100 + i, 0, 1)), 200);
    EXPECT_EQ(Upload(server, UploadForm("Ann", 200, 0, 1)), 429);
    auto client = server.Client();
    const auto download = client.Get("/korvane/hof_data.txt");
    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 429);
    EXPECT_EQ(Stored(server), 3u);
}

TEST_P(HofServerTest, EachRequestIsLoggedOnOneLine) {
    {
        RunningServer server(OpenStore(), LoggingOptions());
        Upload(server, UploadForm("Ann", 500, 0, 3));
        auto client = server.Client();
        client.Get("/korvane/hof_data.txt%0D%0Aforged");
    }
    // A line is written after its answer is sent, so the two requests may log in either order.
    ASSERT_EQ(logLines_.size(), 2u);
    const bool uploadFirst = logLines_[0].find(" POST ") != std::string::npos;
    const std::string& upload = logLines_[uploadFirst ? 0 : 1];
    const std::string& download = logLines_[uploadFirst ? 1 : 0];
    EXPECT_NE(upload.find(" 127.0.0.1 POST /korvane/reghof.asp 200 "), std::string::npos) << upload;
    EXPECT_EQ(upload.find("Ann"), std::string::npos) << "the form is not logged";
    EXPECT_NE(download.find(" GET /korvane/hof_data.txt"), std::string::npos) << download;
    EXPECT_EQ(download.find_first_of("\r\n"), std::string::npos) << download;
}

TEST_P(HofServerTest, ConcurrentUploadsAreAllStoredExactlyOnce) {
    constexpr int kClients = 8;
    constexpr int kUploadsEach = 200;
    RunningServer server(OpenStore(), UnlimitedOptions());
    std::atomic<int> succeeded = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            auto client = server.Client();
            client.set_keep_alive(true);
            for (int i = 0; i < kUploadsEach; ++i) {
                const int score = 1 + c * kUploadsEach + i;
                const auto response = Post(client, UploadForm("C" + std::to_string(c), score, c % 2, 1));
                if (response && response->status == 200) ++succeeded;
            }
        });
    }
    for (auto& client : clients) client.join();
    EXPECT_EQ(succeeded, kClients * kUploadsEach);

    std::multiset<int32_t> scores;
    for (const auto& table : server.store().Best(1'000'000))
        for (const HofResult& result : table) {
            scores.insert(result.score);
            EXPECT_EQ(result.gameType, std::stoi(result.name.substr(1)) % 2);
        }
    ASSERT_EQ(scores.size(), static_cast<std::size_t>(kClients * kUploadsEach));
    for (int score = 1; score <= kClients * kUploadsEach; ++score)
        EXPECT_EQ(scores.count(score), 1u) << score;
}

// An upload whose commit went through while the answer was lost (the database crashed in between) is
// answered 503; the game sends it again within the retry window and it is stored once.
TEST_P(HofServerTest, AnUploadCommittedButAnswered503IsStoredOnceWhenSentAgain) {
    struct AnswerLostOnce final : HofStore {
        explicit AnswerLostOnce(std::unique_ptr<HofStore> inner) : inner_(std::move(inner)) {}
        void Add(const HofResult& result) override {
            inner_->Add(result);
            if (!crashed_.exchange(true))
                throw HofStoreUnavailable("server closed the connection unexpectedly");
        }
        HofTables Best(int count) override { return inner_->Best(count); }
        std::string Version() override { return inner_->Version(); }
        bool Healthy(bool write) override { return inner_->Healthy(write); }
        bool AddDaily(const DailyResult& result) override { return inner_->AddDaily(result); }
        DailyStandings Daily(int64_t day, int count, const std::string& name) override {
            return inner_->Daily(day, count, name);
        }
        std::unique_ptr<HofStore> inner_;
        std::atomic<bool> crashed_ = false;
    };
    RunningServer server(std::make_unique<AnswerLostOnce>(OpenStore()), UnlimitedOptions());
    const std::string form = UploadForm("Ann", 3300, 0, 6);
    EXPECT_EQ(Upload(server, form), 503);
    EXPECT_EQ(Upload(server, form), 200);
    const auto entries = Download(server);
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[0].score, "3300");
    EXPECT_EQ(entries[1].score, "0") << "stored once";
}

// Two instances over one database: a result stored through one shows on the other within a second.
TEST_P(HofServerTest, AResultStoredThroughAnotherInstanceShowsWithinASecond) {
    RunningServer first(OpenStore(), UnlimitedOptions());
    RunningServer second(OpenStore(), UnlimitedOptions());
    ASSERT_EQ(Download(second)[0].score, "0");  // the second instance has read the empty tables
    ASSERT_EQ(Upload(first, UploadForm("Ann", 4242, 0, 6)), 200);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::string shown;
    while ((shown = Download(second)[0].score) != "4242" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(shown, "4242");
}

// A client that sends its request a byte at a time is cut off when the whole request takes too long,
// however short each gap.
TEST_P(HofServerTest, ARequestThatTricklesInIsCutOffAtTheRequestTimeout) {
    HofServerOptions options = UnlimitedOptions();
    options.requestTimeout = std::chrono::seconds(1);
    RunningServer server(OpenStore(), options);
    hofd_test::RawConnection connection(server.port());
    const std::string request =
        "GET /korvane/hof_data.txt HTTP/1.1\r\nHost: hof\r\nX-Pad: " + std::string(200, 'x') + "\r\n\r\n";
    std::string answer;
    for (const char c : request) {
        if (!connection.Send(std::string(1, c))) break;
        answer = connection.Read(50, "\r\n\r\n");
        if (!answer.empty()) break;
    }
    EXPECT_EQ(answer.rfind("HTTP/1.1 408", 0), 0u) << answer;
}

// The health check follows the uploads: while they fail it answers 503, though the database still
// answers a plain query; a stored upload brings it back.
TEST(HofServerHealth, FollowsWhetherUploadsCanBeStored) {
    struct ReadOnlyStore final : HofStore {
        void Add(const HofResult&) override {
            if (full) throw HofStoreError("database or disk is full");
        }
        HofTables Best(int) override { return {}; }
        std::string Version() override { return "1"; }
        bool Healthy(bool write) override { return !write || !full; }
        bool AddDaily(const DailyResult&) override { return true; }
        DailyStandings Daily(int64_t, int, const std::string&) override { return {}; }
        std::atomic<bool> full = true;
    };
    auto owned = std::make_unique<ReadOnlyStore>();
    ReadOnlyStore& store = *owned;
    RunningServer server(std::move(owned), UnlimitedOptions());
    auto client = server.Client();
    const auto health = [&client] {
        const auto answer = client.Get("/healthz");
        return answer ? answer->status : -1;
    };
    EXPECT_EQ(health(), 200);
    EXPECT_EQ(Post(client, UploadForm("Ann", 500, 0, 3))->status, 500);
    EXPECT_EQ(health(), 503);
    store.full = false;
    EXPECT_EQ(Post(client, UploadForm("Ann", 500, 0, 3))->status, 200);
    EXPECT_EQ(health(), 200);
}

INSTANTIATE_TEST_SUITE_P(Engines, HofServerTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         hofd_test::EngineName);

}  // namespace
