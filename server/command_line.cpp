/*
 * Turns the server's arguments into a ServerCommandLine or a one-line error. Each option is read
 * as --option=value or as --option followed by its value in the next argument, and --help and
 * --version take none. Values are checked as they come, the first bad argument ends parsing, and a
 * repeated option keeps its last value. The database path and data folder get their defaults only
 * after the loop, so a given value always wins.
 */
#include "command_line.h"

#include <charconv>

#include "base/paths.h"
#include "database_uri.h"
#include "halloffame/hof_protocol.h"

namespace {

// A whole decimal number in [low, high].
std::optional<int> ParseCount(const std::string& text, int low, int high) {
    int value = 0;
    // from_chars takes no leading spaces or '+'. The end check refuses trailing text, so "20x"
    // fails and "20" passes. Empty text fails as well.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// ADDRESS:PORT, an IPv6 address in brackets.
bool ParseListen(const std::string& text, ServerCommandLine& options) {
    // The last colon splits the port from the address, so an IPv6 address keeps its own colons:
    // "[::1]:8765" gives "[::1]" and "8765".
    const std::size_t colon = text.rfind(':');
    // There is no address when there is no colon or nothing before it, as in ":8765".
    if (colon == std::string::npos || colon == 0) return false;
    std::string address = text.substr(0, colon);
    if (address.front() == '[') {
        // Brackets must hold at least one character, so "[]" is refused.
        if (address.size() < 3 || address.back() != ']') return false;
        address = address.substr(1, address.size() - 2);
    }
    const std::optional<int> port = ParseCount(text.substr(colon + 1), 0, 65535);
    if (!port) return false;
    options.address = address;
    options.port = *port;
    return true;
}

}  // namespace

std::string ServerUsage() {
    return "Usage: korvane-hofd [--listen ADDRESS:PORT] [--db PATH|URI] [--db-connections N] [--rate-limit "
           "N]\n"
           "                    [--connections-per-address N] [--data DIR]\n"
           "The Internet hall-of-fame server of Korvane.\n"
           "  --listen ADDRESS:PORT  where to accept connections (default 127.0.0.1:8765)\n"
           "  --db PATH              the results database, an SQLite file created when missing\n"
           "                         (default $XDG_DATA_HOME/korvane/hof-server.db)\n"
           "  --db URI               a PostgreSQL database, postgresql://USER@HOST:PORT/NAME\n"
           "  --db-connections N     connections to PostgreSQL, 1 to 100 (default 16, one a worker)\n"
           "  --rate-limit N         requests a second per client address after a burst of 200;\n"
           "                         0 for none, behind a reverse proxy that limits (default 20)\n"
           "  --connections-per-address N  connections one client address may hold at once;\n"
           "                         0 for no limit, behind a reverse proxy (default 64)\n"
           "  --data DIR             the game's content folder, whose plcache.dat the daily\n"
           "                         crossword is built with (default: the game's own)\n"
           "  --help                 show this text\n"
           "  --version              show the version\n";
}

CommandLineCheck ParseServerCommandLine(const std::vector<std::string>& arguments) {
    ServerCommandLine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> value;
        // Only an argument starting with "--" is split, at its first '=': "--db=a=b" gives option
        // "--db" and value "a=b".
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        }
        if (option == "--help" || option == "--version") {
            // A following argument is not taken as a value here, so "--help x" goes on to report x
            // as an unknown option.
            if (value) return {std::nullopt, option + " takes no value"};
            (option == "--help" ? options.help : options.version) = true;
            continue;
        }
        // Unknown options are refused before any value is taken, so they never swallow the next
        // argument.
        if (option != "--listen" && option != "--db" && option != "--db-connections" &&
            option != "--rate-limit" && option != "--connections-per-address" && option != "--data")
            return {std::nullopt, "unknown option " + arguments[i]};
        if (!value) {
            // Otherwise the next argument is taken whole, even if it starts with "--".
            if (i + 1 >= arguments.size()) return {std::nullopt, option + " needs a value"};
            value = arguments[++i];
        }
        if (option == "--listen") {
            if (!ParseListen(*value, options)) return {std::nullopt, "bad --listen value " + *value};
        } else if (option == "--db") {
            if (value->empty()) return {std::nullopt, "--db needs a path"};
            // Another scheme is refused rather than read as a file path, and the message shows the
            // URI with its passwords masked.
            if (HasUriScheme(*value) && !IsPostgresUri(*value))
                return {std::nullopt, "--db " + RedactedUri(*value) +
                                          ": the only URIs taken are postgresql:// and postgres://"};
            options.database = *value;
        } else if (option == "--data") {
            if (value->empty()) return {std::nullopt, "--data needs a folder"};
            options.dataDir = *value;
        } else if (option == "--connections-per-address") {
            const std::optional<int> count = ParseCount(*value, 0, 100'000);
            if (!count) return {std::nullopt, "bad " + option + " value " + *value};
            options.connectionsPerAddress = *count;
        } else {
            // What remains is --db-connections (1..100) or --rate-limit (0..1,000,000). The flag
            // chooses both the range and the field.
            const bool connections = option == "--db-connections";
            const std::optional<int> count =
                ParseCount(*value, connections ? 1 : 0, connections ? 100 : 1'000'000);
            if (!count) return {std::nullopt, "bad " + option + " value " + *value};
            (connections ? options.databaseConnections : options.rateLimit) = *count;
        }
    }
    // A default is filled in only when no --db or --data was given.
    if (options.database.empty()) options.database = (base::UserDataDir() / "hof-server.db").string();
    if (options.dataDir.empty()) options.dataDir = base::ProgramDataDir().string();
    return {options, {}};
}
