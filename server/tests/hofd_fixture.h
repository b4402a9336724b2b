#pragma once
// A korvane-hofd running in the test process on a free loopback port, over a database in a fresh folder.
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "halloffame/hof_check.h"
#include "hof_server.h"
#include "sqlite_hof_store.h"

namespace hofd_test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-hofd-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class RunningServer {
  public:
    RunningServer(std::unique_ptr<HofStore> store, HofServerOptions options)
        : store_(std::move(store)), server_(std::make_unique<HofServer>(*store_, std::move(options))) {
        port_ = server_->Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { server_->Run(); });
    }
    ~RunningServer() {
        server_->Stop();
        thread_.join();
    }
    int port() const { return port_; }
    HofStore& store() { return *store_; }
    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        client.set_tcp_nodelay(true);
        return client;
    }

  private:
    std::unique_ptr<HofStore> store_;
    std::unique_ptr<HofServer> server_;
    int port_ = -1;
    std::thread thread_;
};

// Options for tests that are not about the rate limit.
inline HofServerOptions UnlimitedOptions() {
    HofServerOptions options;
    options.requestsPerSecond = 0;
    return options;
}

// The form as the game sends it, the name already form-encoded.
inline std::string UploadForm(const std::string& encodedName, int score, int gameType, int level) {
    return "name=" + encodedName + "&score=" + std::to_string(score) + "&code=" + HofCheckValue(score) +
           "1&gametype=" + std::to_string(gameType) + "&level=" + std::to_string(level);
}

inline httplib::Result Post(httplib::Client& client, const std::string& body) {
    return client.Post("/korvane/reghof.asp", body, "application/x-www-form-urlencoded");
}

struct DownloadedEntry {
    std::string name;
    std::string score;
    std::string level;
};

// Splits a downloaded text into its CR LF lines, then into entries of six lines.
inline std::vector<DownloadedEntry> ParseDownload(const std::string& text, std::size_t* lineCount = nullptr) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (lineCount) *lineCount = lines.size();
    std::vector<DownloadedEntry> entries;
    for (std::size_t i = 0; i + 6 <= lines.size(); i += 6)
        entries.push_back({lines[i], lines[i + 1], lines[i + 2]});
    return entries;
}

}  // namespace hofd_test
