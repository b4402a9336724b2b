#include "database_uri.h"

#include <cctype>

namespace {

constexpr const char* kMask = "***";

}  // namespace

bool IsPostgresUri(const std::string& database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::string RedactedUri(const std::string& uri) {
    std::string shown = uri;
    const std::size_t schemeEnd = shown.find("://");
    if (schemeEnd == std::string::npos) return shown;
    const std::size_t authorityStart = schemeEnd + 3;
    std::size_t authorityEnd = shown.find_first_of("/?#", authorityStart);
    if (authorityEnd == std::string::npos) authorityEnd = shown.size();
    const std::size_t at = shown.rfind('@', authorityEnd - 1);
    if (at != std::string::npos && at >= authorityStart) {
        const std::size_t colon = shown.find(':', authorityStart);
        if (colon < at) {
            shown.replace(colon + 1, at - colon - 1, kMask);
            authorityEnd += std::string(kMask).size() - (at - colon - 1);
        }
    }
    // Query parameters: password=..., in any letter case.
    for (std::size_t param = shown.find('?', authorityEnd); param != std::string::npos;
         param = shown.find('&', param + 1)) {
        const std::size_t key = param + 1;
        const std::size_t equals = shown.find('=', key);
        if (equals == std::string::npos) break;
        std::string name = shown.substr(key, equals - key);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name != "password") continue;
        std::size_t valueEnd = shown.find_first_of("&#", equals + 1);
        if (valueEnd == std::string::npos) valueEnd = shown.size();
        shown.replace(equals + 1, valueEnd - equals - 1, kMask);
    }
    return shown;
}
