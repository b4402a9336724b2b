/*
 * Writes meanings.dat from sorted entries and parses single records back. EncodeMeaningsFile
 * builds the word text and the meaning text side by side, noting both running sizes as offsets
 * after each entry, then joins header, offset tables and texts; DecodeMeaningRecord splits one
 * record on tabs.
 */
#include "engine/meanings_file.h"

#include <algorithm>

#include "base/little_endian.h"

namespace {

void AppendLe32(std::string& out, uint32_t value) {
    unsigned char bytes[4];
    base::WriteLe32(bytes, value);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

// Tabs and line breaks inside a field become spaces, so a tab in a record can only be a field
// separator.
std::string OneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return line;
}

std::string EncodeRecord(const WordMeaning& entry) {
    // An entry without a source or without senses writes nothing, so its two text offsets are
    // equal and the reader sees an empty record.
    if (entry.Source == MeaningSource::None || entry.Senses.empty()) return {};
    std::string record(1, static_cast<char>(entry.Source));
    record += '\t' + OneLine(entry.BaseWord) + '\t' + OneLine(entry.PartOfSpeech);
    for (const std::string& sense : entry.Senses) record += '\t' + OneLine(sense);
    return record;
}

}  // namespace

std::string_view MeaningSourceName(MeaningSource source) {
    switch (source) {
        case MeaningSource::WordNet:
            return "WordNet 3.0";
        case MeaningSource::Gcide:
            return "GCIDE";
        case MeaningSource::None:
            break;
    }
    return {};
}

std::string EncodeMeaningsFile(std::span<const WordMeaning> sortedEntries) {
    std::string words;
    std::string text;
    std::vector<uint32_t> wordOffsets{0};
    std::vector<uint32_t> textOffsets{0};
    for (const WordMeaning& entry : sortedEntries) {
        words += entry.Word;
        text += EncodeRecord(entry);
        // Each entry adds one end offset after the leading 0, giving N + 1 offsets per table. For
        // example, "ab" with the 9-byte record "W\t\tnoun\tx" and then "cd" with none give word
        // offsets 0, 2, 4 and text offsets 0, 9, 9.
        wordOffsets.push_back(static_cast<uint32_t>(words.size()));
        textOffsets.push_back(static_cast<uint32_t>(text.size()));
    }
    std::string file(kMeaningsMagic, sizeof kMeaningsMagic);
    AppendLe32(file, kMeaningsVersion);
    AppendLe32(file, static_cast<uint32_t>(sortedEntries.size()));
    AppendLe32(file, static_cast<uint32_t>(words.size()));
    AppendLe32(file, static_cast<uint32_t>(text.size()));
    for (uint32_t offset : wordOffsets) AppendLe32(file, offset);
    for (uint32_t offset : textOffsets) AppendLe32(file, offset);
    return file + words + text;
}

WordMeaning DecodeMeaningRecord(std::string_view word, std::string_view record) {
    WordMeaning meaning;
    meaning.Word = word;
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = record.find('\t', start);
        fields.push_back(
            record.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    // An empty record splits into one empty field and so decodes as no meaning. At least four
    // fields are needed: the source letter, the base word, the part of speech and one sense.
    if (fields.size() < 4 || fields[0].size() != 1) return meaning;
    const char source = fields[0][0];
    if (source != static_cast<char>(MeaningSource::WordNet) &&
        source != static_cast<char>(MeaningSource::Gcide))
        return meaning;
    meaning.Source = static_cast<MeaningSource>(source);
    meaning.BaseWord = fields[1];
    meaning.PartOfSpeech = fields[2];
    meaning.Senses.assign(fields.begin() + 3, fields.end());
    return meaning;
}
