#pragma once
// The options of korvane-hofd.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ServerCommandLine {
    std::string address = "127.0.0.1";
    int port = 8765;  // 0 picks a free port, announced in the log
    std::filesystem::path database;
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
