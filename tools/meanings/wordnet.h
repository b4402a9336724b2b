#pragma once
// WordNet 3.0 in its own database files (index.*, data.*, *.exc) and its own morphology: an inflected form
// finds its lemma through the exception lists and the detachment rules, as WordNet's morphy does.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition.h"
#include "morphology.h"

namespace meanings {

class WordNet {
  public:
    // Throws std::runtime_error when a file is missing.
    explicit WordNet(const std::filesystem::path& dir);

    // The senses of the word or of the lemma its morphology leads to; a lemma as it stands comes before
    // one found through morphology, then the part of speech whose senses were seen most often in text.
    std::optional<Definition> Define(std::string_view word) const;
    // Whether the word is a lemma, as it stands, none of whose senses was seen in WordNet's tagged texts.
    bool Untagged(std::string_view lemma) const;

  private:
    struct IndexEntry {
        int TaggedSenses = 0;
        std::vector<long> Offsets;  // synsets, most frequent sense first
    };
    std::array<std::map<std::string, IndexEntry, std::less<>>, kPartsOfSpeech> index_;
    std::array<std::multimap<std::string, std::string, std::less<>>, kPartsOfSpeech> exceptions_;
    std::array<std::string, kPartsOfSpeech> data_;

    std::vector<std::string> Lemmas(int pos, std::string_view word) const;
    // Empty for a synset that names someone or something under the lemma (byMorphology: the word was
    // taken for an inflection of the lemma).
    std::string Gloss(int pos, long offset, std::string_view lemma, bool byMorphology) const;
};

}  // namespace meanings
