#pragma once
// One HTTP/1.x request as korvane-hofd reads it, and the answer it sends.
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string method;
    std::string target;  // as sent: path and query, still percent-encoded
    std::string path;    // the target up to its '?', percent-decoded
    std::string query;   // after the '?', as sent
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;
    bool keepAlive = false;

    // The first header of that (lower-case) name, or empty.
    const std::string& Header(const std::string& lowerCaseName) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/plain; charset=windows-1252";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool headOnly = false;  // a HEAD request: the headers of the answer without its body
    bool close = false;     // the connection ends after this answer
};

// The status line's reason phrase.
const char* HttpReason(int status);
// Status line, headers and body, ready to send.
std::string SerializeResponse(const HttpResponse& response, bool keepAlive);
