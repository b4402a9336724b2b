#pragma once
// A closed compound the dictionaries write apart or hyphenated ("waterbed" as "water bed", "hogtie" as
// "hog-tie") is the same word, so their entry for that spelling is the word's own.
#include <string>
#include <string_view>
#include <vector>

namespace meanings {

// The word cut in two at every place that leaves two letters or more on each side, joined by `separator`.
std::vector<std::string> SpelledApart(std::string_view word, char separator);

// Whether the second part is a particle ("hang up", "pay outs"): such a verb written solid is a noun
// ("hangup"), which the verb's senses do not define.
bool EndsInParticle(std::string_view spelledApart, char separator);

}  // namespace meanings
