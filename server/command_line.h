#pragma once
// The options of korvane-hofd.
#include <optional>
#include <string>
#include <vector>

#include "halloffame/hof_protocol.h"

struct ServerCommandLine {
    std::string address = "127.0.0.1";
    int port = hof_protocol::kDefaultPort;  // 0 picks a free port, announced in the log
    std::string database;                   // an SQLite file path, or a postgresql:// URI
    int databaseConnections = 16;           // PostgreSQL only; one for each of the server's workers
    // Requests a second per client address after a burst; 0: no limit (a reverse proxy in front limits,
    // and every request would seem to come from its address).
    int rateLimit = 20;
    // Connections one client address may hold at once; 0: no limit (behind a reverse proxy).
    int connectionsPerAddress = 64;
    std::string dataDir;  // the game's content folder (plcache.dat)
    bool help = false;
    bool version = false;
};

struct CommandLineCheck {
    std::optional<ServerCommandLine> options;
    std::string error;
};

// `arguments` excludes the program name.
CommandLineCheck ParseServerCommandLine(const std::vector<std::string>& arguments);
std::string ServerUsage();
