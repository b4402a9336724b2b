/*
 * Reads the whole dictionary into text_ by inflating its gzip file, then maps each lowercased
 * index headword to (offset, length) spans that lie inside the text. A lookup runs
 * EntriesFiledUnder, which slices the spans out of text_ as views and keeps the entries that head
 * the word or list it as an inflection. FirstDefinition then parses those entries in order. Define
 * tries the headword, then the inflection listings, then the forms Detached gives for each part of
 * speech. The returned views point into text_ and are valid only while the object lives.
 */
#include "gcide.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "gcide_entry.h"
#include "morphology.h"

namespace meanings {

namespace {

// The loop stops both at end of file (0) and on error (negative), so `got` is checked after it. An
// empty result is treated as a failure too.
std::string Inflate(const std::filesystem::path& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) throw std::runtime_error("cannot read " + path.string());
    std::string text;
    char buffer[1 << 16];
    int got = 0;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    const bool failed = got < 0;
    gzclose(file);
    if (failed || text.empty()) throw std::runtime_error("cannot inflate " + path.string());
    return text;
}

// Only ASCII capitals change; every other byte is kept as it is.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

// Each character is a digit from 0 to 63 by its place in the alphabet, the first digit most
// significant: "BA" is 1 × 64 + 0 = 64. The eight-digit limit keeps the value below 64^8.
std::optional<std::size_t> DecodeDictNumber(std::string_view digits) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::size_t value = 0;
    for (char c : digits) {
        const std::size_t digit = kAlphabet.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        value = value * 64 + digit;
    }
    return value;
}

Gcide::Gcide(const std::filesystem::path& dictionary, const std::filesystem::path& index)
    : text_(Inflate(dictionary)) {
    std::ifstream in(index);
    if (!in) throw std::runtime_error("cannot read " + index.string());
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab1 = line.find('\t');
        // A line without two tabs is skipped.
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) continue;
        const auto offset = DecodeDictNumber(std::string_view(line).substr(tab1 + 1, tab2 - tab1 - 1));
        const auto length = DecodeDictNumber(std::string_view(line).substr(tab2 + 1));
        // The length is compared with text_.size() - offset only after offset ≤ size is checked,
        // so the subtraction cannot wrap.
        if (!offset || !length || *offset > text_.size() || *length > text_.size() - *offset) continue;
        // Keys are lowercased but lookups use the word as given, so a word with capitals finds
        // nothing.
        auto& spans = entries_[Lower(line.substr(0, tab1))];
        // A repeated span for the same headword is stored once, in the order it first appears.
        if (std::find(spans.begin(), spans.end(), std::pair{*offset, *length}) == spans.end())
            spans.emplace_back(*offset, *length);
    }
}

// The entries the index files under the word: those it heads, or those that list it as an inflection.
std::vector<std::string_view> Gcide::EntriesFiledUnder(std::string_view word, bool headed) const {
    std::vector<std::string_view> found;
    const auto it = entries_.find(word);
    if (it == entries_.end()) return found;
    for (const auto& [offset, length] : it->second) {
        const std::string_view entry = std::string_view(text_).substr(offset, length);
        // With `headed`, the entry must be headed by the word. Otherwise it must not be headed by
        // the word but must list it as an inflection.
        if (headed ? EntryHeadedBy(entry, word) : !EntryHeadedBy(entry, word) && ListsInflection(entry, word))
            found.push_back(entry);
    }
    return found;
}

// An entry that only points elsewhere ("See Thee.") comes after one that says something.
std::optional<Definition> Gcide::FirstDefinition(const std::vector<std::string_view>& entries,
                                                 std::string_view partOfSpeech) {
    std::optional<Definition> pointer;
    for (std::string_view entry : entries) {
        std::optional<Definition> definition = ParseEntry(entry);
        if (!definition || definition->PartOfSpeech == kProperNoun) continue;
        if (!partOfSpeech.empty() && definition->PartOfSpeech != partOfSpeech) continue;
        // ParseEntry gives a definition only when it has at least one sense, so front() is valid
        // here.
        if (!definition->Senses.front().starts_with("See ")) return definition;
        // Only the first pointer-only definition is kept, and it is returned only if no entry says
        // more.
        if (!pointer) pointer = std::move(definition);
    }
    return pointer;
}

std::optional<Definition> Gcide::DefineHeadword(std::string_view word) const {
    return FirstDefinition(EntriesFiledUnder(word, true), {});
}

std::optional<Definition> Gcide::Define(std::string_view word) const {
    if (auto definition = DefineHeadword(word)) return definition;
    // An inflected form: its entry names it among the inflections, or WordNet's rules lead to a headword of
    // the part of speech the rule inflects.
    if (auto definition = FirstDefinition(EntriesFiledUnder(word, false), {})) return definition;
    // This loops over the PartOfSpeech values from kNoun up to, but not including, kAdverb. Each
    // form Detached returns must head an entry of that part's name.
    for (int pos = kNoun; pos < kAdverb; ++pos) {
        for (const std::string& form : Detached(static_cast<PartOfSpeech>(pos), word))
            if (auto definition = FirstDefinition(EntriesFiledUnder(form, true), kPartOfSpeechNames[pos]))
                return definition;
    }
    return std::nullopt;
}

}  // namespace meanings
