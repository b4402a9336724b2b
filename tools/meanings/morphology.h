#pragma once
// WordNet's detachment rules ("morphy"): the endings an inflected form loses and what its lemma ends with
// instead, per part of speech (adverbs have only WordNet's exception list).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace meanings {

enum PartOfSpeech { kNoun, kVerb, kAdjective, kAdverb, kPartsOfSpeech };

constexpr std::array<std::string_view, kPartsOfSpeech> kPartOfSpeechNames = {"noun", "verb", "adjective",
                                                                             "adverb"};

struct Detachment {
    std::string_view Suffix, Ending;
};

inline const std::array<std::vector<Detachment>, kPartsOfSpeech> kDetachments = {{
    {{"s", ""},
     {"ses", "s"},
     {"xes", "x"},
     {"zes", "z"},
     {"ches", "ch"},
     {"shes", "sh"},
     {"men", "man"},
     {"ies", "y"}},
    {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}},
    {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
    {},
}};

// The forms the rules of one part of speech make of the word, in rule order.
inline std::vector<std::string> Detached(PartOfSpeech pos, std::string_view word) {
    std::vector<std::string> forms;
    for (const Detachment& rule : kDetachments[pos]) {
        if (word.size() > rule.Suffix.size() && word.ends_with(rule.Suffix))
            forms.push_back(std::string(word.substr(0, word.size() - rule.Suffix.size())) +
                            std::string(rule.Ending));
    }
    return forms;
}

}  // namespace meanings
