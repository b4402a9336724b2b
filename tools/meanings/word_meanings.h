#pragma once
// A word's meaning from the two dictionaries: WordNet first, GCIDE second, and for a derived form that
// neither holds the meaning of its certain base word, labelled with it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/meanings_file.h"
#include "gcide.h"
#include "wordnet.h"

namespace meanings {

enum Coverage { kByWordNet, kByGcide, kByBaseWord, kNone, kCoverageKinds };

class Dictionaries {
  public:
    Dictionaries(const WordNet& wordNet, const Gcide& gcide) : wordNet_(wordNet), gcide_(gcide) {}

    WordMeaning Meaning(const std::string& word, Coverage& coverage) const;

  private:
    const WordNet& wordNet_;
    const Gcide& gcide_;

    std::optional<std::pair<Definition, MeaningSource>> Define(std::string_view word) const;
    std::optional<std::pair<Definition, MeaningSource>> DefineSpelledApart(std::string_view word) const;
};

}  // namespace meanings
