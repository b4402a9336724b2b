#pragma once
// The GNU Collaborative International Dictionary of English as Debian ships it for dictd: an index of
// "headword<TAB>offset<TAB>length" (base-64 numbers) into a dictzip file, which is gzip and is read whole
// here. Entries are plain text with the dictionary's own markup, cleaned by gcide_entry.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "definition.h"

namespace meanings {

class Gcide {
  public:
    // Throws std::runtime_error when a file is missing or the dictionary does not inflate.
    Gcide(const std::filesystem::path& dictionary, const std::filesystem::path& index);

    // The first entry headed by the word that yields a sense, one that does more than point elsewhere first.
    std::optional<Definition> DefineHeadword(std::string_view word) const;
    // The same, else that of the word's lemma.
    std::optional<Definition> Define(std::string_view word) const;

  private:
    std::string text_;
    std::map<std::string, std::vector<std::pair<std::size_t, std::size_t>>, std::less<>> entries_;

    std::vector<std::string_view> EntriesFiledUnder(std::string_view word, bool headed) const;
    static std::optional<Definition> FirstDefinition(const std::vector<std::string_view>& entries,
                                                     std::string_view partOfSpeech);
};

// dictd's base-64 numbers ("B0C4f"); nothing for a character outside its alphabet.
std::optional<std::size_t> DecodeDictNumber(std::string_view digits);

}  // namespace meanings
