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

// Regular inflections that WordNet leaves to its exception lists, which miss many words of our list:
// learned plurals ("narcoses", "filariae"), "-ves" plurals, "-ier"/"-iest" and "-cked" forms.
inline const std::array<std::vector<Detachment>, kPartsOfSpeech> kFurtherDetachments = {{
    {{"ves", "f"},
     {"ves", "fe"},
     {"ses", "sis"},
     {"xes", "xis"},
     {"ices", "ex"},
     {"ices", "ix"},
     {"ae", "a"},
     {"i", "us"},
     {"a", "um"},
     {"a", "on"},
     {"im", ""}},
    {{"cked", "c"}, {"cking", "c"}, {"ied", "y"}},
    {{"ier", "y"}, {"iest", "y"}},
    {},
}};

// A doubled final consonant before "-ed", "-ing", "-er" and "-est" is one in the lemma ("prepped").
inline constexpr std::array<std::string_view, 4> kDoublingSuffixes = {"ed", "ing", "er", "est"};

// The forms the rules of one part of speech make of the word: WordNet's rules in their order, then the
// further ones.
inline std::vector<std::string> Detached(PartOfSpeech pos, std::string_view word) {
    std::vector<std::string> forms;
    for (const auto* rules : {&kDetachments, &kFurtherDetachments}) {
        for (const Detachment& rule : (*rules)[pos]) {
            if (word.size() > rule.Suffix.size() && word.ends_with(rule.Suffix))
                forms.push_back(std::string(word.substr(0, word.size() - rule.Suffix.size())) +
                                std::string(rule.Ending));
        }
    }
    if (pos != kVerb && pos != kAdjective) return forms;
    for (std::string_view suffix : kDoublingSuffixes) {
        if (word.size() < suffix.size() + 3 || !word.ends_with(suffix)) continue;
        const std::string_view stem = word.substr(0, word.size() - suffix.size());
        if (stem.back() == stem[stem.size() - 2] && (pos == kVerb) == (suffix == "ed" || suffix == "ing"))
            forms.push_back(std::string(stem.substr(0, stem.size() - 1)));
    }
    return forms;
}

}  // namespace meanings
