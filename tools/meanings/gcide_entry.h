#pragma once
// One GCIDE entry as dictd stores it:
//   Headword \Pro*nun"ci*a`tion\ (respelling), pos. [etymology] (Field.)
//      1. First sense; as, an example. "A quotation." --Author.
//      [1913 Webster]
// with {cross references}, [accent] codes such as [a^] or ["o], usage labels in brackets and source tags.
#include <optional>
#include <string>
#include <string_view>

#include "definition.h"

namespace meanings {

// The part of speech of a name ("prop. n."): the list holds no names, so such an entry never defines a word.
inline constexpr std::string_view kProperNoun = "proper noun";

// Whether a headword of the entry's first line is the lower-case word (an all-capitals abbreviation is not).
bool EntryHeadedBy(std::string_view entry, std::string_view word);
// Whether the entry names the word as an inflection or a spelling of its headword ("[imp. & p. p.
// {Quaffed}; ...]", "[Written also {sax}.]").
bool ListsInflection(std::string_view entry, std::string_view word);
// Part of speech and the first senses, cleaned of markup; nothing when no sense can be read.
std::optional<Definition> ParseEntry(std::string_view entry);
// Text without the dictionary's markup: cross-reference braces go, accent codes become their letter and
// bracketed labels are dropped.
std::string CleanMarkup(std::string_view text);

}  // namespace meanings
