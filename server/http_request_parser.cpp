#include "http_request_parser.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "percent_decoding.h"

namespace {

using State = ParseOutcome::State;
constexpr std::string_view kCrLf = "\r\n";

ParseOutcome Refuse(int status) { return {State::Refused, status, 0}; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool IsTokenChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// METHOD SP target SP HTTP/1.x
bool ParseRequestLine(std::string_view line, HttpRequest& request, bool& http11) {
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos || first == 0) return false;
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!std::all_of(method.begin(), method.end(), IsTokenChar)) return false;
    if (target.empty() || target.front() != '/') return false;
    for (const char c : target)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    if (version == "HTTP/1.1") {
        http11 = true;
    } else if (version == "HTTP/1.0") {
        http11 = false;
    } else {
        return false;
    }
    request.method = method;
    request.target = target;
    const std::size_t question = target.find('?');
    request.path = PercentDecoded(target.substr(0, question));
    request.query = question == std::string_view::npos ? "" : target.substr(question + 1);
    return true;
}

std::optional<std::size_t> ParseLength(std::string_view text) {
    std::size_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Chunked body from `at`: size line (hexadecimal, extensions ignored), data, CR LF, ... a zero-size chunk,
// trailer lines, an empty line. Stops at the first byte past the limit.
ParseOutcome ParseChunked(std::string_view received, std::size_t at, const HttpLimits& limits,
                          std::string& body) {
    constexpr std::size_t kMaxSizeLine = 64;
    body.clear();
    while (true) {
        const std::size_t lineEnd = received.find(kCrLf, at);
        if (lineEnd == std::string_view::npos)
            return received.size() - at > kMaxSizeLine ? Refuse(400) : ParseOutcome{};
        if (lineEnd - at > kMaxSizeLine) return Refuse(400);
        std::string_view sizeText = received.substr(at, lineEnd - at);
        sizeText = TrimBlanks(sizeText.substr(0, sizeText.find(';')));
        std::size_t size = 0;
        const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);
        if (sizeText.empty() || end != sizeText.data() + sizeText.size()) return Refuse(400);
        if (ec != std::errc() || size > limits.maxBodyBytes - body.size()) return Refuse(413);
        at = lineEnd + kCrLf.size();
        if (size == 0) break;
        if (received.size() < at + size + kCrLf.size()) return {};
        if (received.substr(at + size, kCrLf.size()) != kCrLf) return Refuse(400);
        body.append(received.substr(at, size));
        at += size + kCrLf.size();
    }
    // Trailer lines, bounded like the headers, up to the empty line.
    for (std::size_t lines = 0;; ++lines) {
        const std::size_t lineEnd = received.find(kCrLf, at);
        if (lineEnd == std::string_view::npos)
            return received.size() - at > limits.maxHeaderBytes ? Refuse(431) : ParseOutcome{};
        if (lines >= limits.maxHeaderLines) return Refuse(431);
        const bool last = lineEnd == at;
        at = lineEnd + kCrLf.size();
        if (last) return {State::Complete, 0, at};
    }
}

}  // namespace

ParseOutcome ParseHttpRequest(std::string_view received, const HttpLimits& limits, HttpRequest& request) {
    request = HttpRequest{};
    const std::size_t headerEnd = received.find("\r\n\r\n");
    if (headerEnd == std::string_view::npos) {
        if (received.size() > limits.maxHeaderBytes) return Refuse(431);
        const auto lines = static_cast<std::size_t>(std::count(received.begin(), received.end(), '\n'));
        return lines > limits.maxHeaderLines ? Refuse(431) : ParseOutcome{};
    }
    if (headerEnd + kCrLf.size() > limits.maxHeaderBytes) return Refuse(431);
    const std::string_view head = received.substr(0, headerEnd + kCrLf.size());

    std::size_t lineEnd = head.find(kCrLf);
    bool http11 = false;
    if (!ParseRequestLine(head.substr(0, lineEnd), request, http11)) return Refuse(400);
    std::optional<std::size_t> contentLength;
    bool chunked = false;
    std::string connection;
    for (std::size_t at = lineEnd + kCrLf.size(); at < head.size(); at = lineEnd + kCrLf.size()) {
        lineEnd = head.find(kCrLf, at);
        if (request.headers.size() >= limits.maxHeaderLines) return Refuse(431);
        const std::string_view line = head.substr(at, lineEnd - at);
        const std::size_t colon = line.find(':');
        // No folded lines, no space before the colon, no control characters.
        if (colon == std::string_view::npos || colon == 0 ||
            !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), IsTokenChar))
            return Refuse(400);
        const std::string_view value = TrimBlanks(line.substr(colon + 1));
        for (const char c : value)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) return Refuse(400);
        std::string name = Lower(line.substr(0, colon));
        if (name == "content-length") {
            const auto length = ParseLength(value);
            if (!length || (contentLength && *contentLength != *length)) return Refuse(400);
            contentLength = length;
        } else if (name == "transfer-encoding") {
            if (Lower(value) != "chunked" || chunked) return Refuse(501);
            chunked = true;
        } else if (name == "content-encoding") {
            if (Lower(value) != "identity") return Refuse(415);
        } else if (name == "connection") {
            connection = Lower(value);
        }
        request.headers.emplace_back(std::move(name), value);
    }
    if (chunked && contentLength) return Refuse(400);
    if (contentLength && *contentLength > limits.maxBodyBytes) return Refuse(413);
    request.keepAlive = http11 ? connection.find("close") == std::string::npos
                               : connection.find("keep-alive") != std::string::npos;

    const std::size_t bodyStart = headerEnd + 2 * kCrLf.size();
    if (chunked) return ParseChunked(received, bodyStart, limits, request.body);
    const std::size_t length = contentLength.value_or(0);
    if (received.size() - bodyStart < length) return {};
    request.body = received.substr(bodyStart, length);
    return {State::Complete, 0, bodyStart + length};
}
