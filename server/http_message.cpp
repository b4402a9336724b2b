/*
 * Finds request headers by exact lower-case name, and turns a response into the bytes sent on the
 * wire. SerializeResponse writes the status line with its reason phrase, then its own headers,
 * then the response's headers, then a blank line and the body.
 */
#include "http_message.h"

const std::string& HttpRequest::Header(const std::string& lowerCaseName) const {
    // A static empty string, so the returned reference stays valid after the call when no header
    // matches. The first match wins, so a repeated header yields its earliest value.
    static const std::string kNone;
    for (const auto& [name, value] : headers)
        if (name == lowerCaseName) return value;
    return kNone;
}

const char* HttpReason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 415:
            return "Unsupported Media Type";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        default:
            return "Unknown";
    }
}

std::string SerializeResponse(const HttpResponse& response, bool keepAlive) {
    std::string text =
        "HTTP/1.1 " + std::to_string(response.status) + " " + HttpReason(response.status) + "\r\n";
    const auto header = [&text](std::string_view name, std::string_view value) {
        text += name;
        text += ": ";
        text += value;
        text += "\r\n";
    };
    // A 304 gets no Content-Type and, further down, no body.
    if (response.status != 304) header("Content-Type", response.contentType);
    // The length of the body even when headOnly drops it, so a HEAD answer reports what the full
    // answer would send.
    header("Content-Length", std::to_string(response.body.size()));
    // Either side can close: keepAlive true with response.close true still sends "close".
    header("Connection", keepAlive && !response.close ? "keep-alive" : "close");
    for (const auto& [name, value] : response.headers) header(name, value);
    text += "\r\n";
    if (!response.headOnly && response.status != 304) text += response.body;
    return text;
}
