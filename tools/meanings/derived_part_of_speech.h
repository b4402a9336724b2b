#pragma once
// The part of speech of a derived word shown with its base word's meaning: the base's own only where the
// word is that base with a prefix or an inflection; else the one its suffix makes ("-ness" a noun, "-ly" on
// an adjective an adverb); else none, as a guess would mislead.
#include <string>
#include <string_view>

namespace meanings {

std::string DerivedPartOfSpeech(std::string_view word, std::string_view base,
                                std::string_view basePartOfSpeech);

}  // namespace meanings
