/*
 * Finds a word's part of speech and senses by asking WordNet and GCIDE in a fixed order, and, when
 * neither defines the word, by defining a base word it derives from. Define chooses the
 * dictionary: GCIDE's own headword first for some short words, then WordNet, then GCIDE, then the
 * word's spellings split by a space or hyphen. Meaning wraps Define, reports through the caller's
 * Coverage which route succeeded, and relabels a base word's part of speech for the derived form.
 */
#include "word_meanings.h"

#include <initializer_list>

#include "base_words.h"
#include "compound_spellings.h"
#include "derived_part_of_speech.h"

namespace meanings {

namespace {

constexpr std::size_t kShortWord = 3;

bool IsGrammarWord(std::string_view partOfSpeech) {
    for (std::string_view kind : {"article", "pronoun", "preposition", "conjunction", "interjection"})
        if (partOfSpeech == kind) return true;
    return false;
}

}  // namespace

// WordNet first. WordNet leaves out the little words of grammar, and its entries of short words its texts
// never used are mostly abbreviations ("an" for a nursing degree, "us" for the country): there GCIDE's own
// entry for the word comes first.
std::optional<std::pair<Definition, MeaningSource>> Dictionaries::Define(std::string_view word) const {
    // A word of up to three letters takes GCIDE's headword entry only when WordNet tags none of
    // its lemma's senses or GCIDE calls it a grammar word; otherwise WordNet still comes first.
    if (word.size() <= kShortWord) {
        auto definition = gcide_.DefineHeadword(word);
        if (definition && (wordNet_.Untagged(word) || IsGrammarWord(definition->PartOfSpeech)))
            return std::pair{std::move(*definition), MeaningSource::Gcide};
    }
    if (auto definition = wordNet_.Define(word))
        return std::pair{std::move(*definition), MeaningSource::WordNet};
    if (auto definition = gcide_.Define(word)) return std::pair{std::move(*definition), MeaningSource::Gcide};
    return DefineSpelledApart(word);
}

std::optional<std::pair<Definition, MeaningSource>> Dictionaries::DefineSpelledApart(
    std::string_view word) const {
    // WordNet writes a space as an underscore, GCIDE as it is; both keep hyphens.
    const auto lookUp = [word](const auto& dictionary, std::initializer_list<char> separators,
                               MeaningSource source) -> std::optional<std::pair<Definition, MeaningSource>> {
        for (char separator : separators) {
            // Spellings are tried separator by separator in the order SpelledApart yields them,
            // and the first one the dictionary defines wins.
            for (const std::string& form : SpelledApart(word, separator)) {
                auto definition = dictionary.Define(form);
                // A form ending in a particle that the dictionary defines as a verb is passed
                // over, and the search goes on to the next spelling.
                if (definition && !(definition->PartOfSpeech == "verb" && EndsInParticle(form, separator)))
                    return std::pair{std::move(*definition), source};
            }
        }
        return std::nullopt;
    };
    // Every WordNet spelling is tried before any GCIDE spelling.
    if (auto found = lookUp(wordNet_, {'_', '-'}, MeaningSource::WordNet)) return found;
    return lookUp(gcide_, {' ', '-'}, MeaningSource::Gcide);
}

WordMeaning Dictionaries::Meaning(const std::string& word, Coverage& coverage) const {
    WordMeaning meaning{word, MeaningSource::None, {}, {}, {}};
    auto found = Define(word);
    coverage = found ? (found->second == MeaningSource::WordNet ? kByWordNet : kByGcide) : kNone;
    if (!found) {
        // A base word counts as certain only when both dictionaries define it, and a form counts
        // as known when either one does; BaseWords receives both tests.
        const auto certain = [&](std::string_view base) {
            return wordNet_.Define(base).has_value() && gcide_.Define(base).has_value();
        };
        const auto known = [&](std::string_view form) {
            return wordNet_.Define(form).has_value() || gcide_.Define(form).has_value();
        };
        // The first base word that Define can define is used; if none can, the meaning keeps
        // Source None and empty fields, and coverage stays kNone.
        for (const std::string& base : BaseWords(word, certain, known)) {
            found = Define(base);
            if (!found) continue;
            meaning.BaseWord = base;
            coverage = kByBaseWord;
            break;
        }
    }
    if (found) {
        meaning.Source = found->second;
        // Only a meaning borrowed from a base word has its part of speech adjusted to the derived
        // form; a word's own definition keeps its label.
        meaning.PartOfSpeech = meaning.BaseWord.empty()
                                   ? found->first.PartOfSpeech
                                   : DerivedPartOfSpeech(word, meaning.BaseWord, found->first.PartOfSpeech);
        meaning.Senses = found->first.Senses;
    }
    return meaning;
}

}  // namespace meanings
