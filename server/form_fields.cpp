/*
 * Decodes form-encoded text and checks the single values the game sends. ReadFormFields requires
 * exactly the given names, each sent once, and returns their values in the order of those names.
 * QueryValue picks one value out of a query string. ParseFormNumber and CheckPlayerName check
 * single values.
 */
#include "form_fields.h"

#include <charconv>

#include "halloffame/hof_protocol.h"
#include "percent_decoding.h"

namespace {

// Windows-1252 characters that show: no control codes and none of the five unassigned codes.
bool IsPrintable(unsigned char c) {
    // Control codes and DEL are refused. Bytes from 0x80 up are shown unless they are one of the
    // five unassigned codes.
    if (c < 0x20 || c == 0x7F) return false;
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// Characters that look like another or like nothing: a no-break space is a space, a soft hyphen (shown
// only where a line breaks, never in a table) is dropped.
constexpr char kNoBreakSpace = '\xA0';
constexpr char kSoftHyphen = '\xAD';

FormFields Refuse(std::string reason) { return FormFields{{}, std::move(reason)}; }

}  // namespace

std::optional<std::string> FormDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%') {
            // A '%' needs two characters after it, so "%4" at the end fails.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%41" gives 4*16+1 = 65.
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

FormFields ReadFormFields(std::string_view body, std::span<const std::string_view> names) {
    std::vector<std::optional<std::string>> fields(names.size());
    while (true) {
        const std::size_t end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        const std::size_t equals = pair.find('=');
        // An empty body is a single pair with no '=', so it is refused as malformed.
        if (equals == std::string_view::npos) return Refuse("Malformed form");
        const auto key = FormDecode(pair.substr(0, equals));
        auto value = FormDecode(pair.substr(equals + 1));
        if (!key || !value) return Refuse("Malformed form");
        std::size_t field = 0;
        while (field < names.size() && names[field] != *key) ++field;
        if (field == names.size()) return Refuse("Unknown field");
        // A field sent twice is refused rather than letting the later value win.
        if (fields[field]) return Refuse("Duplicate field " + *key);
        fields[field] = std::move(value);
        if (end == std::string_view::npos) break;
        body.remove_prefix(end + 1);
    }
    FormFields read;
    for (std::size_t field = 0; field < names.size(); ++field) {
        // The reason names the first missing field in the order of names.
        if (!fields[field]) return Refuse("Missing field " + std::string(names[field]));
        read.values.push_back(std::move(*fields[field]));
    }
    return read;
}

std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        const std::size_t equals = pair.find('=');
        // The first pair with the name wins. Its name is compared as sent, and only the value is
        // decoded, so a value that fails to decode gives nullopt.
        if (equals != std::string_view::npos && pair.substr(0, equals) == name)
            return FormDecode(pair.substr(equals + 1));
        // With no '&' left, this pair was the whole rest of the query.
        if (pair.size() == query.size()) break;
        query.remove_prefix(pair.size() + 1);
    }
    return std::nullopt;
}

std::optional<int32_t> ParseFormNumber(std::string_view text, int32_t low, int32_t high) {
    if (text.empty()) return std::nullopt;
    // Only digits are allowed, so signs, spaces and '+' are refused before from_chars. A number
    // too big for uint64_t fails with out-of-range.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < static_cast<uint64_t>(low) || value > static_cast<uint64_t>(high)) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<std::string> CheckPlayerName(std::string_view sent) {
    std::string folded;
    for (const char c : sent) {
        // Soft hyphens are dropped and no-break spaces become spaces before trimming, so a name
        // made only of those is empty and refused.
        if (c == kSoftHyphen) continue;
        folded += c == kNoBreakSpace ? ' ' : c;
    }
    const std::size_t first = folded.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::string name = folded.substr(first, folded.find_last_not_of(' ') - first + 1);
    // The length is checked after trimming, so padding spaces never count against it.
    if (name.size() > hof_protocol::kNameLength) return std::nullopt;
    for (char c : name)
        if (!IsPrintable(static_cast<unsigned char>(c))) return std::nullopt;
    return name;
}
