#pragma once
// A throw-away PostgreSQL cluster for tests and benchmarks: initdb into a fresh folder, a postmaster on a
// free 127.0.0.1 port with its socket in that folder, stopped and removed at the end. When run as root,
// every PostgreSQL program runs as the `postgres` user, who owns the folder.
#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "hofd_fixture.h"

extern char** environ;

namespace hofd_test {

class PostgresCluster {
  public:
    // The newest installed server's programs, or empty when none is installed.
    static std::filesystem::path BinaryFolder() {
        std::vector<std::filesystem::path> found;
        std::error_code ec;
        for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
            if (std::filesystem::exists(version.path() / "bin" / "initdb"))
                found.push_back(version.path() / "bin");
        std::sort(found.begin(), found.end());
        return found.empty() ? std::filesystem::path() : found.back();
    }
    static constexpr const char* kMissing =
        "the PostgreSQL server programs (/usr/lib/postgresql/*/bin) are not installed";

    // `durable`: the server's own defaults; otherwise nothing is flushed to disk, for speed.
    explicit PostgresCluster(bool durable = false) : bin_(BinaryFolder()), durable_(durable) {
        if (bin_.empty()) throw std::runtime_error(kMissing);
        if (geteuid() == 0) {
            const passwd* user = getpwnam("postgres");
            if (!user) throw std::runtime_error("running as root, but there is no postgres user");
            if (chown(folder_.path().c_str(), user->pw_uid, user->pw_gid) != 0)
                throw std::runtime_error("cannot hand the cluster folder to postgres");
        }
        port_ = FreePort();
        if (Run({(bin_ / "initdb").string(), "-D", Data(), "-U", "korvane", "-A", "trust", "-E", "UTF8",
                 "--no-locale", "--no-sync"}) != 0)
            throw std::runtime_error("initdb failed");
        Start();
    }
    ~PostgresCluster() { Stop(); }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    void Start() {
        std::string settings = "-p " + std::to_string(port_) + " -k " + folder_.path().string() +
                               " -c listen_addresses=127.0.0.1 -c max_connections=200";
        if (!durable_) settings += " -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
        if (Run({(bin_ / "pg_ctl").string(), "-D", Data(), "-l", (folder_.path() / "log").string(), "-o",
                 settings, "-w", "-t", "30", "-s", "start"}) != 0)
            throw std::runtime_error("the PostgreSQL server did not start");
    }
    // Fast shutdown: open connections are cut, as in a database restart.
    void Stop() { Run({(bin_ / "pg_ctl").string(), "-D", Data(), "-m", "fast", "-w", "-s", "stop"}); }

    // Stops (SIGSTOP) or resumes (SIGCONT) the postmaster and every process it started: a database host
    // that froze, its connections open and silent.
    void Signal(int signal) const {
        std::ifstream pidFile(folder_.path() / "data" / "postmaster.pid");
        pid_t postmaster = 0;
        if (!(pidFile >> postmaster) || postmaster <= 0) return;
        kill(postmaster, signal);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line)) continue;
            // pid (name) state ppid ...: the name may hold spaces, the last ')' ends it.
            const std::size_t close = line.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream rest(line.substr(close + 1));
            char state = 0;
            pid_t parent = 0;
            if (rest >> state >> parent && parent == postmaster)
                kill(static_cast<pid_t>(std::atoi(line.c_str())), signal);
        }
    }

    // A new empty database; returns its URI.
    std::string CreateDatabase() {
        const std::string name = "hof" + std::to_string(++databases_);
        std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(Uri("postgres").c_str()),
                                                                PQfinish);
        std::unique_ptr<PGresult, decltype(&PQclear)> result(
            PQexec(connection.get(), ("CREATE DATABASE " + name).c_str()), PQclear);
        if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
            throw std::runtime_error(std::string("cannot create a database: ") +
                                     PQerrorMessage(connection.get()));
        return Uri(name);
    }
    std::string Uri(const std::string& database) const {
        return "postgresql://korvane@127.0.0.1:" + std::to_string(port_) + "/" + database;
    }
    int port() const { return port_; }

  private:
    std::string Data() const { return (folder_.path() / "data").string(); }

    static int FreePort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = -1;
        if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        close(probe);
        return port;
    }

    // Runs a PostgreSQL program to its end, quietly, in the cluster folder; returns its exit status.
    int Run(std::vector<std::string> arguments) const {
        if (geteuid() == 0) arguments.insert(arguments.begin(), {"runuser", "-u", "postgres", "--"});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, folder_.path().c_str());
        pid_t pid = -1;
        int status = -1;
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
            waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path bin_;
    bool durable_;
    TempFolder folder_;
    int port_ = -1;
    int databases_ = 0;
};

// One cluster for the whole test program, started on first use; null when PostgreSQL is not installed.
inline PostgresCluster* SharedPostgres() {
    static const std::unique_ptr<PostgresCluster> cluster =
        PostgresCluster::BinaryFolder().empty() ? nullptr : std::make_unique<PostgresCluster>();
    return cluster.get();
}

}  // namespace hofd_test
