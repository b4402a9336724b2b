#include "command_line.h"

#include <charconv>

#include "platform/paths.h"

namespace {

// ADDRESS:PORT, an IPv6 address in brackets.
bool ParseListen(const std::string& text, ServerCommandLine& options) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string address = text.substr(0, colon);
    if (address.front() == '[') {
        if (address.size() < 3 || address.back() != ']') return false;
        address = address.substr(1, address.size() - 2);
    }
    const std::string port = text.substr(colon + 1);
    int value = -1;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value < 0 || value > 65535)
        return false;
    options.address = address;
    options.port = value;
    return true;
}

}  // namespace

std::string ServerUsage() {
    return "Usage: korvane-hofd [--listen ADDRESS:PORT] [--db PATH]\n"
           "The Internet hall-of-fame server of Korvane.\n"
           "  --listen ADDRESS:PORT  where to accept connections (default 127.0.0.1:8765)\n"
           "  --db PATH              the results database, created when missing\n"
           "                         (default $XDG_DATA_HOME/korvane/hof-server.db)\n"
           "  --help                 show this text\n"
           "  --version              show the version\n";
}

CommandLineCheck ParseServerCommandLine(const std::vector<std::string>& arguments) {
    ServerCommandLine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> value;
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        }
        if (option == "--help" || option == "--version") {
            if (value) return {std::nullopt, option + " takes no value"};
            (option == "--help" ? options.help : options.version) = true;
            continue;
        }
        if (option != "--listen" && option != "--db") return {std::nullopt, "unknown option " + arguments[i]};
        if (!value) {
            if (i + 1 >= arguments.size()) return {std::nullopt, option + " needs a value"};
            value = arguments[++i];
        }
        if (option == "--listen") {
            if (!ParseListen(*value, options)) return {std::nullopt, "bad --listen value " + *value};
        } else {
            if (value->empty()) return {std::nullopt, "--db needs a path"};
            options.database = *value;
        }
    }
    if (options.database.empty()) options.database = platform::UserDataDir() / "hof-server.db";
    return {options, {}};
}
