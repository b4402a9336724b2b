#pragma once
// Reads one HTTP/1.0 or 1.1 request from the start of what a connection has received so far. Everything
// is bounded before it is kept: the header section's size and line count, the body's size whether sent
// with a length or in chunks, the trailers like the headers; compressed bodies are refused, not inflated.
// The answer does not depend on how the bytes arrive: what a part of a request gets is "wait for more"
// or what the whole request gets.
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
    // Incomplete: the head is whole and asks for "100 Continue" before the body comes.
    bool continueWanted = false;
};

// The most bytes one request may take, framing and all; a request reaching further is refused.
std::size_t MaxHttpRequestBytes(const HttpLimits& limits);

ParseOutcome ParseHttpRequest(std::string_view received, const HttpLimits& limits, HttpRequest& request);
