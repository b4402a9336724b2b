/*
 * Finds the bases of a derived form by taking off one suffix (respelling the end of the stem where
 * the table says) or one prefix, then a second affix from each of those results. OneAffixOff makes
 * the one-step candidates, and AddBase drops short ones and duplicates and records whether each
 * came from a prefix or an inflection. BaseWords starts a second round only from candidates that
 * are words or inflected forms. It then keeps those `isKnown` accepts, each length group longest
 * first, with every one-affix base ahead of every two-affix base.
 */
#include "base_words.h"

#include <algorithm>
#include <array>
#include <utility>

namespace meanings {

namespace {

// Suffix and what replaces it on the base.
constexpr std::pair<std::string_view, std::string_view> kSuffixes[] = {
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
    {"ification", "ify"}, {"ly", "le"},     {"y", ""},        {"y", "e"},          {"woman", "man"},
    {"women", "men"},     {"ist", "ism"},   {"ism", "ist"},   {"ancy", "ant"},     {"ency", "ent"},
    {"ance", "ant"},      {"ence", "ent"},  {"ical", "ic"},   {"ical", "y"},       {"ic", "y"},
    {"al", ""},           {"al", "e"},      {"ial", ""},      {"ian", ""},         {"ian", "y"},
    {"ee", ""},           {"ee", "e"},      {"ery", ""},      {"ry", ""},          {"dom", ""},
    {"ette", ""},         {"ous", ""},      {"ous", "e"},     {"ness", "e"},       {"ist", "y"},
    {"ics", "ic"},        {"some", ""},     {"ify", ""},      {"ify", "e"},        {"fy", ""},
    {"en", ""},           {"en", "e"},      {"ular", "le"},
};
// Suffixes after which a doubled final consonant of the base goes back to one ("formatting").
constexpr std::array<std::string_view, 5> kDoubling = {"ing", "ed", "er", "est", "able"};
// A prefix comes off only when at least kShortestFarBase letters remain, so every entry is tried
// and their order does not matter.
constexpr std::string_view kPrefixes[] = {
    "un",     "re",     "non",     "dis",     "mis",     "over",   "under",  "pre",    "out",   "sub",
    "super",  "inter",  "counter", "anti",    "de",      "semi",   "multi",  "co",     "in",    "im",
    "il",     "ir",     "self",    "up",      "fore",    "post",   "hyper",  "micro",  "mini",  "ultra",
    "mid",    "trans",  "extra",   "pro",     "a",       "after",  "arch",   "astro",  "auto",  "aero",
    "bio",    "cyber",  "eco",     "electro", "endo",    "exo",    "geo",    "giga",   "hydro", "kilo",
    "mega",   "meta",   "nano",    "neo",     "para",    "peta",   "photo",  "poly",   "proto", "pseudo",
    "psycho", "radio",  "retro",   "tele",    "tera",    "thermo", "tri",    "bi",     "mono",  "macro",
    "infra",  "intra",  "hemi",    "hypo",    "step",    "petro",  "milli",  "centi",  "deci",  "circum",
    "contra", "omni",   "quasi",   "vice",    "neuro",   "cardio", "immuno", "hetero", "paleo", "palaeo",
    "cryo",   "haemo",  "hemo",    "histo",   "magneto", "osteo",  "patho",  "phono",  "phyto", "pyro",
    "socio",  "techno", "xeno",    "agro",
};
// No base under three letters is ever added, whatever affix produced it.
constexpr std::size_t kShortestBase = 3;
// A shorter base after a prefix or two affixes is mostly letters that happen to spell them ("hypogeal",
// "yammerer").
constexpr std::size_t kShortestFarBase = 4;

// A base reached through one of these suffixes may lose a second affix even when `isWord` rejects
// it.
constexpr std::string_view kInflections[] = {"s",   "es", "ies", "ed",  "ied",
                                             "ing", "er", "est", "ier", "iest"};

// ByPrefix stops a second prefix from coming off this base; ByInflection lets the second round
// start from it.
struct Base {
    std::string Word;
    bool ByPrefix = false;
    bool ByInflection = false;
};

// The first way a word is reached sets its flags, and a later duplicate changes nothing. Prefix
// removal passes no suffix, so it never sets ByInflection.
void AddBase(std::vector<Base>& bases, std::string word, bool byPrefix, std::string_view suffix = {}) {
    if (word.size() < kShortestBase) return;
    const bool inflection =
        std::find(std::begin(kInflections), std::end(kInflections), suffix) != std::end(kInflections);
    if (std::none_of(bases.begin(), bases.end(), [&](const Base& base) { return base.Word == word; }))
        bases.push_back({std::move(word), byPrefix, inflection});
}

// Two prefixes in a row are mostly letters that happen to spell them ("a" + "ir" in "airshows").
std::vector<Base> OneAffixOff(std::string_view word, bool prefixes) {
    std::vector<Base> bases;
    for (const auto& [suffix, ending] : kSuffixes) {
        // Requiring the word to be longer than the suffix keeps the stem non-empty: "s" alone
        // yields nothing.
        if (!word.ends_with(suffix) || word.size() <= suffix.size()) continue;
        const std::string_view stem = word.substr(0, word.size() - suffix.size());
        // Each table row is tried on its own, so one suffix can give several candidates:
        // "braininess" gives "brainy" from "iness" and "braini" from "ness".
        AddBase(bases, std::string(stem) + std::string(ending), false, suffix);
        // "formatting": "ing" leaves "formatt", whose last two letters match, and "ing" is in
        // kDoubling, so "format" is added after "formatt" itself.
        const bool doubled = stem.size() >= 2 && stem.back() == stem[stem.size() - 2];
        if (ending.empty() && doubled &&
            std::find(std::begin(kDoubling), std::end(kDoubling), suffix) != std::end(kDoubling))
            AddBase(bases, std::string(stem.substr(0, stem.size() - 1)), false, suffix);
    }
    // When `prefixes` is false no prefix comes off, so a base reached by a prefix never loses a
    // second one.
    for (std::string_view prefix : kPrefixes) {
        if (prefixes && word.starts_with(prefix) && word.size() >= prefix.size() + kShortestFarBase)
            AddBase(bases, std::string(word.substr(prefix.size())), true);
    }
    return bases;
}

}  // namespace

std::vector<std::string> BaseWords(std::string_view word,
                                   const std::function<bool(std::string_view)>& isKnown,
                                   const std::function<bool(std::string_view)>& isWord) {
    std::vector<std::string> certain;
    // The stable sort keeps table order among bases of equal length. A base is kept only if
    // `isKnown` accepts it and it is not already kept from an earlier call.
    const auto keep = [&](std::vector<std::string> found) {
        // The longest base is the nearest: "cubers" comes from "cube" before "cub".
        std::stable_sort(found.begin(), found.end(),
                         [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        for (std::string& base : found)
            if (isKnown(base) && std::find(certain.begin(), certain.end(), base) == certain.end())
                certain.push_back(std::move(base));
    };
    // The first round may take off a prefix or a suffix.
    const std::vector<Base> first = OneAffixOff(word, true);
    std::vector<std::string> oneOff, twoOff;
    for (const Base& base : first) oneOff.push_back(base.Word);
    // A second affix comes off a word or an inflected form only: "mudsling" is neither, so "mudslinging"
    // is not "muds" + "ling" + "ing".
    for (const Base& base : first) {
        // This skips any base that is neither an inflection nor a word, so it is never a starting
        // point for the second round.
        if (!base.ByInflection && !isWord(base.Word)) continue;
        // A second-round base must be at least kShortestFarBase letters long, which is stricter
        // than the three-letter floor of the first round.
        for (const Base& second : OneAffixOff(base.Word, !base.ByPrefix))
            if (second.Word.size() >= kShortestFarBase) twoOff.push_back(second.Word);
    }
    // The one-affix bases are kept first, so a shorter one-affix base still ranks above a longer
    // two-affix base.
    keep(std::move(oneOff));
    keep(std::move(twoOff));
    return certain;
}

}  // namespace meanings
