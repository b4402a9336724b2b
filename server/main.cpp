// korvane-hofd: serves the Internet hall of fame to the game. See server/README.md.
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

#include "command_line.h"
#include "database_uri.h"
#include "hof_server.h"
#include "postgres_hof_store.h"
#include "sqlite_hof_store.h"

namespace {

void LogLine(const std::string& line) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

std::string Endpoint(const std::string& address, int port) {
    const bool v6 = address.find(':') != std::string::npos;
    return (v6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

std::unique_ptr<HofStore> OpenStore(const ServerCommandLine& options) {
    if (IsPostgresUri(options.database)) {
        PostgresStoreOptions postgres;
        postgres.connections = options.databaseConnections;
        return OpenPostgresHofStore(options.database, postgres);
    }
    const std::filesystem::path file = options.database;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return OpenSqliteHofStore(file);
}

// Connections are descriptors: take every one the system allows this process.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

int Serve(const ServerCommandLine& options) {
    RaiseDescriptorLimit();
    // Termination signals are taken by one thread that stops the server in order; every other thread
    // inherits the blocked mask. SIGHUP, a daemon's "reopen your logs", is taken there too: the log is
    // standard error, which this process cannot reopen, so it carries on, dropping nothing.
    sigset_t handled;
    sigemptyset(&handled);
    sigaddset(&handled, SIGTERM);
    sigaddset(&handled, SIGINT);
    sigaddset(&handled, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &handled, nullptr);

    std::unique_ptr<HofStore> store;
    try {
        store = OpenStore(options);
    } catch (const HofStoreError& error) {
        LogLine(std::string("korvane-hofd: ") + error.what());
        return 1;
    }

    HofServerOptions serverOptions;
    serverOptions.log = LogLine;
    serverOptions.requestsPerSecond = options.rateLimit;
    serverOptions.connectionsPerAddress = static_cast<std::size_t>(options.connectionsPerAddress);
    serverOptions.dataDir = options.dataDir;
    HofServer server(*store, serverOptions);
    const int port = server.Bind(options.address, options.port);
    if (port < 0) {
        LogLine("korvane-hofd: cannot listen on " + Endpoint(options.address, options.port));
        return 1;
    }
    LogLine("korvane-hofd: listening on " + Endpoint(options.address, port) + ", results in " +
            RedactedUri(options.database));

    std::atomic<bool> signalled = false;
    std::thread signalWaiter([&] {
        int signal = 0;
        while (sigwait(&handled, &signal) == 0 && signal == SIGHUP)
            LogLine("korvane-hofd: SIGHUP: the log is standard error, nothing to reopen; carrying on");
        signalled = true;
        server.Stop();
    });
    server.Run();
    // The server may end without a signal; wake the waiter so it can be joined.
    if (!signalled) pthread_kill(signalWaiter.native_handle(), SIGTERM);
    signalWaiter.join();
    LogLine("korvane-hofd: stopped");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLineCheck check = ParseServerCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!check.options) {
        std::fprintf(stderr, "korvane-hofd: %s\n%s", check.error.c_str(), ServerUsage().c_str());
        return 2;
    }
    if (check.options->help) {
        std::fputs(ServerUsage().c_str(), stdout);
        return 0;
    }
    if (check.options->version) {
        std::printf("korvane-hofd %s\n", KORVANE_VERSION);
        return 0;
    }
    try {
        return Serve(*check.options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane-hofd: %s\n", error.what());
        return 1;
    }
}
