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

// The request is read element by element (a line, a chunk's data), in order, and each is judged only
// once whole, but for the bound on how far it reaches, which is checked first: so a request cut anywhere,
// its parts read as they come, is answered as it would be read whole.
class RequestReader {
  public:
    RequestReader(std::string_view received, const HttpLimits& limits)
        : received_(received), limits_(limits) {}

    // The next CR LF-ended line from `at_`. It may end no further than `limit` bytes past `from`, or the
    // request's own bound when that comes first: one bound, known before the line is, and its refusal.
    std::optional<ParseOutcome> NextLine(std::size_t from, std::size_t limit, int refusal,
                                         std::string_view& line) {
        const std::size_t requestBound = MaxHttpRequestBytes(limits_);
        const bool ownBound = from + limit <= requestBound;
        const std::size_t bound = ownBound ? from + limit : requestBound;
        const std::size_t lineEnd = received_.find(kCrLf, at_);
        const std::size_t end = lineEnd == std::string_view::npos ? received_.size() : lineEnd + kCrLf.size();
        if (end > bound) return Refuse(ownBound ? refusal : 413);
        if (lineEnd == std::string_view::npos) return ParseOutcome{};
        line = received_.substr(at_, lineEnd - at_);
        at_ = end;
        return std::nullopt;
    }

    std::size_t at() const { return at_; }
    void Skip(std::size_t bytes) { at_ += bytes; }

  private:
    std::string_view received_;
    const HttpLimits& limits_;
    std::size_t at_ = 0;
};

// Chunked body: size line (hexadecimal, extensions ignored), data, CR LF, ... a zero-size chunk, trailer
// lines, an empty line. Stops at the first byte past the limit.
ParseOutcome ParseChunked(std::string_view received, RequestReader& reader, const HttpLimits& limits,
                          std::string& body) {
    constexpr std::size_t kMaxSizeLine = 64 + kCrLf.size();
    body.clear();
    std::string_view sizeLine;
    while (true) {
        if (auto stop = reader.NextLine(reader.at(), kMaxSizeLine, 400, sizeLine)) return *stop;
        const std::string_view sizeText = TrimBlanks(sizeLine.substr(0, sizeLine.find(';')));
        std::size_t size = 0;
        const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);
        if (sizeText.empty() || end != sizeText.data() + sizeText.size()) return Refuse(400);
        if (ec != std::errc() || size > limits.maxBodyBytes - body.size()) return Refuse(413);
        if (size == 0) break;
        const std::size_t at = reader.at();
        if (at + size + kCrLf.size() > MaxHttpRequestBytes(limits)) return Refuse(413);
        if (received.size() < at + size + kCrLf.size()) return {};
        if (received.substr(at + size, kCrLf.size()) != kCrLf) return Refuse(400);
        body.append(received.substr(at, size));
        reader.Skip(size + kCrLf.size());
    }
    // Trailer lines, bounded like the headers, up to the empty line.
    const std::size_t trailerStart = reader.at();
    for (std::size_t lines = 0;; ++lines) {
        std::string_view line;
        if (auto stop = reader.NextLine(trailerStart, limits.maxHeaderBytes, 431, line)) return *stop;
        if (line.empty()) return {State::Complete, 0, reader.at()};
        if (lines >= limits.maxHeaderLines) return Refuse(431);
    }
}

}  // namespace

std::size_t MaxHttpRequestBytes(const HttpLimits& limits) {
    // A head, a body, and room for the chunks' framing and trailers.
    return 2 * limits.maxHeaderBytes + 2 * limits.maxBodyBytes + 1024;
}

ParseOutcome ParseHttpRequest(std::string_view received, const HttpLimits& limits, HttpRequest& request) {
    request = HttpRequest{};
    RequestReader reader(received, limits);
    std::string_view line;
    if (auto stop = reader.NextLine(0, limits.maxHeaderBytes, 431, line)) return *stop;
    bool http11 = false;
    if (!ParseRequestLine(line, request, http11)) return Refuse(400);
    std::optional<std::size_t> contentLength;
    bool chunked = false;
    std::string connection;
    std::string expect;
    std::size_t hosts = 0;
    while (true) {
        if (auto stop = reader.NextLine(0, limits.maxHeaderBytes, 431, line)) return *stop;
        if (line.empty()) break;
        if (request.headers.size() >= limits.maxHeaderLines) return Refuse(431);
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
        } else if (name == "expect") {
            expect = Lower(value);
        } else if (name == "host") {
            ++hosts;
        }
        request.headers.emplace_back(std::move(name), value);
    }
    if (chunked && contentLength) return Refuse(400);
    if (contentLength && *contentLength > limits.maxBodyBytes) return Refuse(413);
    // HTTP/1.1 names the host once, always.
    if (http11 ? hosts != 1 : hosts > 1) return Refuse(400);
    // The only expectation there is; HTTP/1.0 knows none.
    if (http11 && !expect.empty() && expect != "100-continue") return Refuse(417);
    request.keepAlive = http11 ? connection.find("close") == std::string::npos
                               : connection.find("keep-alive") != std::string::npos;

    ParseOutcome outcome;
    if (chunked) {
        outcome = ParseChunked(received, reader, limits, request.body);
    } else {
        const std::size_t length = contentLength.value_or(0);
        if (received.size() - reader.at() >= length) {
            request.body = received.substr(reader.at(), length);
            outcome = {State::Complete, 0, reader.at() + length};
        }
    }
    // The client waits for the go-ahead before sending its body.
    outcome.continueWanted = outcome.state == State::Incomplete && http11 && expect == "100-continue";
    return outcome;
}
