#pragma once
// meanings.dat: what each word of the list means, made at build time by tools/meanings from the
// dictionaries and read by the game one word at a time.
//
// Layout (little-endian): "KVMN", format version, word count N, size of the word text, size of the meaning
// text; N + 1 offsets into the word text; N + 1 offsets into the meaning text; the word text (the words in
// ascending byte order, one after another); the meaning text. A word's meaning record is empty when no
// dictionary knows it, else tab-separated: source letter, base word (empty unless the meaning is its base
// word's), part of speech, then one or two senses.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr char kMeaningsMagic[4] = {'K', 'V', 'M', 'N'};
constexpr uint32_t kMeaningsVersion = 1;
constexpr std::size_t kMeaningsHeaderSize = 20;
// Far above the list's 87,654 words and a few megabytes of text: larger claims are a damaged file.
constexpr uint32_t kMeaningsMaxWords = 1u << 20;
constexpr uint32_t kMeaningsMaxText = 1u << 26;

enum class MeaningSource : char { None = 0, WordNet = 'W', Gcide = 'G' };

struct WordMeaning {
    std::string Word;
    MeaningSource Source = MeaningSource::None;
    std::string BaseWord;  // a derived form shows its base word's meaning, labelled with it
    std::string PartOfSpeech;
    std::vector<std::string> Senses;  // first sense first; none when no dictionary knows the word
};

// "WordNet 3.0" or "GCIDE"; empty for none.
std::string_view MeaningSourceName(MeaningSource source);

// The whole file for entries sorted by word. Tabs and line breaks in the text become spaces.
std::string EncodeMeaningsFile(std::span<const WordMeaning> sortedEntries);
// One record's fields back; a record that does not parse is a word without meaning.
WordMeaning DecodeMeaningRecord(std::string_view word, std::string_view record);
