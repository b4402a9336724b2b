#include "base_words.h"

#include <algorithm>
#include <array>
#include <utility>

namespace meanings {

namespace {

// Suffix and what replaces it on the base.
constexpr std::array<std::pair<std::string_view, std::string_view>, 59> kSuffixes = {{
    {"iness", "y"},       {"ness", ""},     {"ily", "y"},     {"ically", "ic"},    {"ally", "al"},
    {"ably", "able"},     {"ibly", "ible"}, {"ly", ""},       {"ability", "able"}, {"ibility", "ible"},
    {"ity", ""},          {"ity", "e"},     {"able", ""},     {"able", "e"},       {"ible", ""},
    {"less", ""},         {"ful", ""},      {"ment", ""},     {"ier", "y"},        {"iest", "y"},
    {"er", ""},           {"er", "e"},      {"est", ""},      {"est", "e"},        {"ism", ""},
    {"ist", ""},          {"ish", ""},      {"like", ""},     {"ship", ""},        {"hood", ""},
    {"wise", ""},         {"ward", ""},     {"wards", ""},    {"ization", "ize"},  {"isation", "ise"},
    {"ize", ""},          {"ise", ""},      {"ies", "y"},     {"es", ""},          {"s", ""},
    {"ied", "y"},         {"ed", ""},       {"ed", "e"},      {"ing", ""},         {"ing", "e"},
    {"ation", "ate"},     {"ation", ""},    {"ative", "ate"}, {"ive", "e"},        {"ive", ""},
    {"ator", "ate"},      {"or", ""},       {"or", "e"},      {"istic", "ist"},    {"ic", ""},
    {"ification", "ify"}, {"ly", "le"},     {"y", ""},        {"y", "e"},
}};
// Suffixes after which a doubled final consonant of the base goes back to one ("formatting").
constexpr std::array<std::string_view, 5> kDoubling = {"ing", "ed", "er", "est", "able"};
constexpr std::array<std::string_view, 34> kPrefixes = {
    "un",      "re",   "non",   "dis",   "mis",   "over",  "under", "pre",   "out",   "sub", "super", "inter",
    "counter", "anti", "de",    "semi",  "multi", "co",    "in",    "im",    "il",    "ir",  "self",  "up",
    "fore",    "post", "hyper", "micro", "mini",  "ultra", "mid",   "trans", "extra", "pro"};
constexpr std::size_t kShortestBase = 3;

std::vector<std::string> OneAffixOff(std::string_view word) {
    std::vector<std::string> bases;
    const auto add = [&](std::string base) {
        if (base.size() >= kShortestBase && std::find(bases.begin(), bases.end(), base) == bases.end())
            bases.push_back(std::move(base));
    };
    for (const auto& [suffix, ending] : kSuffixes) {
        if (!word.ends_with(suffix) || word.size() <= suffix.size()) continue;
        const std::string_view stem = word.substr(0, word.size() - suffix.size());
        add(std::string(stem) + std::string(ending));
        const bool doubled = stem.size() >= 2 && stem.back() == stem[stem.size() - 2];
        if (ending.empty() && doubled &&
            std::find(kDoubling.begin(), kDoubling.end(), suffix) != kDoubling.end())
            add(std::string(stem.substr(0, stem.size() - 1)));
    }
    for (std::string_view prefix : kPrefixes) {
        if (word.starts_with(prefix)) add(std::string(word.substr(prefix.size())));
    }
    return bases;
}

}  // namespace

std::vector<std::string> BaseWords(std::string_view word,
                                   const std::function<bool(std::string_view)>& isKnown) {
    std::vector<std::string> certain;
    const std::vector<std::string> first = OneAffixOff(word);
    for (const std::string& base : first)
        if (isKnown(base)) certain.push_back(base);
    for (const std::string& base : first) {
        for (std::string& second : OneAffixOff(base))
            if (isKnown(second) && std::find(certain.begin(), certain.end(), second) == certain.end())
                certain.push_back(std::move(second));
    }
    return certain;
}

}  // namespace meanings
