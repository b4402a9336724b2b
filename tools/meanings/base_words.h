#pragma once
// A derived form neither dictionary holds ("braininess", "unguessable", "reformatting") borrows the meaning
// of its base word, but only where the base is certain: a known prefix or suffix comes off and what is left
// is a word both dictionaries know.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace meanings {

// The bases reachable by taking off at most two affixes, those with one affix first; `isKnown` says
// whether a base is certain, `isWord` whether a form is a word at all, as the form left between two affixes
// must be.
std::vector<std::string> BaseWords(std::string_view word,
                                   const std::function<bool(std::string_view)>& isKnown,
                                   const std::function<bool(std::string_view)>& isWord);

}  // namespace meanings
