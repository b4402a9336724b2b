/*
 * Tells PostgreSQL URIs apart from file paths and hides passwords before a URI or message is
 * shown. PasswordSpans finds where each password stands in a URI. RedactedUri overwrites those
 * positions, while MaskedPasswords searches other text for the same passwords, both raw and
 * percent-decoded.
 */
#include "database_uri.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "percent_decoding.h"

namespace {

constexpr std::string_view kMask = "***";

std::string Lower(std::string text) {
    // Each byte is cast to unsigned char first, because tolower is undefined for negative values
    // other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A parameter whose value is or may hold a password: the password itself, or a value that is a whole
// connection string or URI of its own.
bool MayHoldPassword(std::string_view key, std::string_view value) {
    // Key and value are both decoded before the case-blind test, so "pass%77ord", or a value
    // holding "://", is still caught.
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

namespace {

// Where the passwords stand in a URI, first to last: the user part's, and each parameter value that is
// or may hold one.
std::vector<std::pair<std::size_t, std::size_t>> PasswordSpans(std::string_view uri) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    const std::size_t schemeEnd = uri.find("://");
    if (schemeEnd == std::string_view::npos) return spans;
    const std::size_t authorityStart = schemeEnd + 3;
    std::size_t authorityEnd = uri.find_first_of("/?#", authorityStart);
    if (authorityEnd == std::string_view::npos) authorityEnd = uri.size();
    // The last '@' in the authority ends the user part, so an unencoded '@' inside a password
    // stays within the span.
    const std::size_t at =
        authorityEnd > authorityStart ? uri.rfind('@', authorityEnd - 1) : std::string_view::npos;
    if (at != std::string_view::npos && at >= authorityStart) {
        // Only a colon before the '@' marks a password: "user:pw@host:5432" gives the span "pw",
        // while "user@host:5432" gives none.
        const std::size_t colon = uri.find(':', authorityStart);
        if (colon < at) spans.emplace_back(colon + 1, at - colon - 1);
    }
    for (std::size_t param = uri.find('?', authorityEnd); param != std::string_view::npos;
         param = uri.find('&', param + 1)) {
        const std::size_t key = param + 1;
        std::size_t valueEnd = uri.find('&', key);
        if (valueEnd == std::string_view::npos) valueEnd = uri.size();
        const std::size_t equals = uri.find('=', key);
        // A parameter without '=' has no value to mask.
        if (equals == std::string_view::npos || equals > valueEnd) continue;
        const std::string_view name = uri.substr(key, equals - key);
        const std::string_view value = uri.substr(equals + 1, valueEnd - equals - 1);
        if (MayHoldPassword(name, value)) spans.emplace_back(equals + 1, value.size());
    }
    return spans;
}

}  // namespace

std::string RedactedUri(const std::string& uri) {
    std::string shown = uri;
    const auto spans = PasswordSpans(uri);
    // Spans are replaced from last to first, so the positions of earlier spans stay valid after a
    // mask of another length goes in.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span)
        shown.replace(span->first, span->second, kMask);
    return shown;
}

std::string MaskedPasswords(std::string text, const std::string& uri) {
    std::vector<std::string> secrets;
    for (const auto& [start, length] : PasswordSpans(uri)) {
        const std::string_view raw = std::string_view(uri).substr(start, length);
        // The raw and the decoded form are both kept, because a client message may quote either.
        secrets.emplace_back(raw);
        secrets.push_back(PercentDecoded(raw));
    }
    // Longest first, so that a password holding another is masked whole.
    std::sort(secrets.begin(), secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& secret : secrets) {
        // An empty password would match everywhere, so it is skipped.
        if (secret.empty()) continue;
        // Each search starts after the mask just inserted, so the mask is never matched again.
        for (std::size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + kMask.size()))
            text.replace(at, secret.size(), kMask);
    }
    return text;
}
