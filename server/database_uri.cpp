#include "database_uri.h"

#include <cctype>

#include "percent_decoding.h"

namespace {

constexpr std::string_view kMask = "***";

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A parameter whose value is or may hold a password: the password itself, or a value that is a whole
// connection string or URI of its own.
bool MayHoldPassword(std::string_view key, std::string_view value) {
    const std::string decodedValue = Lower(PercentDecoded(value));
    return Lower(PercentDecoded(key)) == "password" || decodedValue.find("://") != std::string::npos ||
           decodedValue.find("password") != std::string::npos;
}

}  // namespace

bool IsPostgresUri(const std::string& database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

bool HasUriScheme(const std::string& database) {
    const std::size_t colon = database.find("://");
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(database[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = database[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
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
            authorityEnd += kMask.size() - (at - colon - 1);
        }
    }
    for (std::size_t param = shown.find('?', authorityEnd); param != std::string::npos;
         param = shown.find('&', param + 1)) {
        const std::size_t key = param + 1;
        std::size_t valueEnd = shown.find('&', key);
        if (valueEnd == std::string::npos) valueEnd = shown.size();
        const std::size_t equals = shown.find('=', key);
        if (equals == std::string::npos || equals > valueEnd) continue;
        const std::string_view name(shown.data() + key, equals - key);
        const std::string_view value(shown.data() + equals + 1, valueEnd - equals - 1);
        if (MayHoldPassword(name, value)) shown.replace(equals + 1, value.size(), kMask);
    }
    return shown;
}
