/*
 * Normalizes dictionary sense text. CollapseSpaces squeezes white space, and ShortSense collapses
 * it, drops trailing punctuation and cuts an overlong sense down to kMaxSenseLength.
 */
#include "definition.h"

namespace meanings {

std::string CollapseSpaces(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // The space flag is set only once output has text, so leading white space vanishes. A
            // trailing run is never written, since a space goes out only before a following
            // character.
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

std::string ShortSense(std::string_view text) {
    std::string sense = CollapseSpaces(text);
    while (!sense.empty() && (sense.back() == ';' || sense.back() == ',' || sense.back() == ':'))
        sense.pop_back();
    if (sense.size() <= kMaxSenseLength) return sense;
    const std::size_t clause = sense.rfind("; ", kMaxSenseLength);
    // The cut must fall at index 12 or later so that an early "; " does not leave a stub, and the
    // "; " itself is dropped.
    if (clause != std::string::npos && clause >= 12) return sense.substr(0, clause);
    // The search stops three short of the limit to leave room for "...". A space at index 100
    // gives 100 characters plus "...", 103 in all. With no space the cut falls at 107, giving 110.
    const std::size_t space = sense.rfind(' ', kMaxSenseLength - 3);
    return sense.substr(0, space == std::string::npos ? kMaxSenseLength - 3 : space) + "...";
}

}  // namespace meanings
