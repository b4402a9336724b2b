#pragma once
// If-None-Match as RFC 9110 reads it: "*", or a comma-separated list of entity tags, each compared
// weakly (W/"x" and "x" are the same tag).
#include <cstdint>
#include <string_view>

// Whether `ifNoneMatch` names `etag` (itself "x" or W/"x"): the client's copy is still current.
bool IfNoneMatchNames(std::string_view ifNoneMatch, std::string_view etag);

// FNV-1a 64 of text, continued from hash: tags that are the same on every instance for the same content.
inline constexpr uint64_t kFnvStart = 14695981039346656037ull;
constexpr uint64_t Fnv1a(uint64_t hash, std::string_view text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}
