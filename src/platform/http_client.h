#pragma once
// One HTTP/1.0 exchange over libcurl. The caller blocks until the answer is in, but the window does not:
// the transfer is driven from here while the window's events and timers keep running.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A hung or hostile server must never hold the game: the exchange ends at these limits.
struct HttpLimits {
    long ConnectTimeoutMs = 5000;
    long TotalTimeoutMs = 15000;
    std::size_t MaxAnswerBytes = 64 * 1024;
};

struct HttpRequest {
    // Only http:// and https:// URLs are accepted.
    std::string Url;
    std::string Method = "GET";
    // Sent as the request body when not empty.
    std::string Body;
    // The Content-Type header line; none when empty.
    std::string ContentType;
};

struct HttpResponse {
    long Status = 0;
    std::string Body;
    // Why the exchange failed; empty on success.
    std::string Error;
    // The body of a whole 4xx answer (Body stays empty then): the server's reason, for the player.
    std::string Refusal;
};

// True when a whole answer with a 2xx status arrived within the limits. Redirects are not followed and
// larger answers are refused (the transfer is aborted). Meanwhile DoEvents runs at least every
// millisecond; the thread sleeps in between.
bool Exchange(const HttpRequest& request, HttpResponse& response, const HttpLimits& limits = {});

// Whether url starts with http:// or https:// (any case) and names a host.
bool IsWebUrl(const std::string& url);
// The host named by url, without user, port or the brackets of an IPv6 address; empty when none.
std::string UrlHost(std::string_view url);

}  // namespace platform
