/*
 * Makes the split spellings of a closed compound and tests whether a split spelling ends in a verb
 * particle. Both functions work on whatever separator the caller passes.
 */
#include "compound_spellings.h"

#include <array>

namespace meanings {

namespace {

constexpr std::size_t kShortestPart = 2;
constexpr std::array<std::string_view, 15> kParticles = {"up",   "out",   "off",    "in",    "down",
                                                         "back", "on",    "over",   "away",  "about",
                                                         "by",   "along", "around", "aside", "through"};

}  // namespace

std::vector<std::string> SpelledApart(std::string_view word, char separator) {
    std::vector<std::string> forms;
    // With '-', "hogtie" gives "ho-gtie", "hog-tie" and "hogt-ie". A word of three letters or
    // fewer gives no forms at all.
    for (std::size_t cut = kShortestPart; cut + kShortestPart <= word.size(); ++cut)
        forms.push_back(std::string(word.substr(0, cut)) + separator + std::string(word.substr(cut)));
    return forms;
}

bool EndsInParticle(std::string_view spelledApart, char separator) {
    // Only the text after the last separator is checked against the particles.
    const std::size_t cut = spelledApart.rfind(separator);
    if (cut == std::string_view::npos) return false;
    std::string_view second = spelledApart.substr(cut + 1);
    // One final "s" is dropped only from a part longer than two letters, so "outs" is checked as
    // "out" but "on" is checked as it stands.
    if (second.size() > kShortestPart && second.ends_with('s')) second.remove_suffix(1);  // "payouts"
    for (std::string_view particle : kParticles)
        if (second == particle) return true;
    return false;
}

}  // namespace meanings
