/*
 * Chooses the part of speech for a word shown with its base's meaning. If the word ends with the
 * base (a prefixed form) or InflectionOf matches, the base's own part is used. Otherwise the first
 * kSuffixes row matching the word, then the word without a plural ending, decides. "-ly" gives
 * "adverb" only on an adjective base. If nothing matches the result is empty.
 */
#include "derived_part_of_speech.h"

#include <array>
#include <utility>

namespace meanings {

namespace {

// This value only marks the "-ly" row and is never returned itself.
constexpr std::string_view kAdverbOfAdjective = "adverb of an adjective";

// Suffixes whose part of speech does not depend on the base, longest first where one ends another.
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> kSuffixes = {{
    {"ization", "noun"},   {"isation", "noun"},  {"ation", "noun"},     {"ness", "noun"},
    {"ity", "noun"},       {"ment", "noun"},     {"ship", "noun"},      {"hood", "noun"},
    {"dom", "noun"},       {"ism", "noun"},      {"ance", "noun"},      {"ence", "noun"},
    {"ancy", "noun"},      {"ency", "noun"},     {"woman", "noun"},     {"women", "noun"},
    {"less", "adjective"}, {"ful", "adjective"}, {"able", "adjective"}, {"ible", "adjective"},
    {"ous", "adjective"},  {"ish", "adjective"}, {"like", "adjective"}, {"ical", "adjective"},
    {"ize", "verb"},       {"ify", "verb"},      {"wise", "adverb"},    {"ly", kAdverbOfAdjective},
}};

constexpr std::array<std::string_view, 10> kInflections = {"s",   "es", "ies", "ed",  "ied",
                                                           "ing", "er", "est", "ier", "iest"};

// The word without a plural ending, so that "-nesses" counts as "-ness".
std::string_view WithoutPlural(std::string_view word) {
    // "es" is tried before "s", and more than three letters must remain: "kindnesses" becomes
    // "kindness", while "boxes" becomes "boxe" because "box" would be too short.
    for (std::string_view ending : {"es", "s"})
        if (word.size() > ending.size() + 3 && word.ends_with(ending))
            return word.substr(0, word.size() - ending.size());
    return word;
}

// The base, maybe without its final "e" or "y" or with its last consonant doubled, then an inflection.
bool InflectionOf(std::string_view word, std::string_view base) {
    // "making" and "make": stem "mak" is the base without its "e". "running" and "run": stem
    // "runn" is the base plus its last letter again. "tries" and "try" match through "ies".
    for (std::string_view ending : kInflections) {
        if (!word.ends_with(ending)) continue;
        const std::string_view stem = word.substr(0, word.size() - ending.size());
        if (stem == base) return true;
        const bool lostLast = !base.empty() && (base.back() == 'e' || base.back() == 'y');
        if (lostLast && stem == base.substr(0, base.size() - 1)) return true;
        if (stem.size() == base.size() + 1 && stem.starts_with(base) && stem.back() == base.back())
            return true;
    }
    return false;
}

}  // namespace

std::string DerivedPartOfSpeech(std::string_view word, std::string_view base,
                                std::string_view basePartOfSpeech) {
    // A prefixed form such as "unhappy" ends with its base "happy" and so keeps the base's part.
    if (word.ends_with(base) || InflectionOf(word, base)) return std::string(basePartOfSpeech);
    for (std::string_view form : {word, WithoutPlural(word)}) {
        // The first matching row wins, so "ization" must come before "ation". "kindly" from the
        // adjective "kind" gives "adverb".
        for (const auto& [suffix, partOfSpeech] : kSuffixes) {
            if (!form.ends_with(suffix)) continue;
            if (partOfSpeech != kAdverbOfAdjective) return std::string(partOfSpeech);
            // For "-ly" on a base that is not an adjective, this returns empty at once, without
            // trying the depluralized form.
            return basePartOfSpeech == "adjective" ? "adverb" : "";
        }
    }
    return "";
}

}  // namespace meanings
