#pragma once
// If-None-Match as RFC 9110 reads it: "*", or a comma-separated list of entity tags, each compared
// weakly (W/"x" and "x" are the same tag).
#include <string_view>

// Whether `ifNoneMatch` names `etag` (itself "x" or W/"x"): the client's copy is still current.
bool IfNoneMatchNames(std::string_view ifNoneMatch, std::string_view etag);
