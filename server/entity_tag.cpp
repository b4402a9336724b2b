#include "entity_tag.h"

namespace {

constexpr std::string_view kWeak = "W/";

// The quoted part of a tag, without its weakness mark.
std::string_view Opaque(std::string_view tag) {
    return tag.starts_with(kWeak) ? tag.substr(kWeak.size()) : tag;
}

}  // namespace

bool IfNoneMatchNames(std::string_view ifNoneMatch, std::string_view etag) {
    const std::string_view own = Opaque(etag);
    std::size_t at = 0;
    while (at < ifNoneMatch.size()) {
        const char c = ifNoneMatch[at];
        if (c == ' ' || c == '\t' || c == ',') {
            ++at;
            continue;
        }
        if (c == '*') return true;
        // [W/]"...": a tag holds no quote, so it ends at the next one.
        std::size_t open = at;
        if (ifNoneMatch.substr(at).starts_with(kWeak)) open += kWeak.size();
        if (open >= ifNoneMatch.size() || ifNoneMatch[open] != '"') return false;
        const std::size_t close = ifNoneMatch.find('"', open + 1);
        if (close == std::string_view::npos) return false;
        if (ifNoneMatch.substr(open, close + 1 - open) == own) return true;
        at = close + 1;
    }
    return false;
}
