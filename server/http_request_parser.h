#pragma once
// Reads one HTTP/1.0 or 1.1 request from the start of what a connection has received so far. Everything
// is bounded before it is kept: the header section's size and line count, the body's size whether sent
// with a length or in chunks; compressed bodies are refused, not inflated.
#include <cstddef>
#include <string_view>

#include "http_message.h"

struct HttpLimits {
    std::size_t maxHeaderBytes = 8192;  // request line and header lines together
    std::size_t maxHeaderLines = 64;
    std::size_t maxBodyBytes = 4096;
};

struct ParseOutcome {
    enum class State { Incomplete, Complete, Refused } state = State::Incomplete;
    int status = 0;            // Refused: the status to answer with, after which the connection closes
    std::size_t consumed = 0;  // Complete: the bytes this request took; what follows is the next one
};

ParseOutcome ParseHttpRequest(std::string_view received, const HttpLimits& limits, HttpRequest& request);
