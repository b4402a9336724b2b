#include "wordnet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace meanings {

namespace {

// Capitalised lemmas this short are symbols and abbreviations ("Ci", "Cu").
constexpr std::size_t kLongestSymbol = 3;

constexpr std::array<std::string_view, kPartsOfSpeech> kFileNames = {"noun", "verb", "adj", "adv"};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Whether the synset on the line is a name's rather than a meaning of the word: an instance of its
// hypernym (a person, a place: "Dis", "Becquerel"), an abbreviation in capitals ("CIS"), or a short
// capitalised symbol the word only looks like an inflection of ("cis" is no plural of "Ci", the curie).
// Other capitalised lemmas stay: a genus names the plant ("antirrhinum"), "Boolean" is the adjective, a
// breed or a brand is the thing ("dobermans").
bool NamesSynset(std::string_view line, std::string_view lemma, bool byMorphology) {
    std::istringstream fields{std::string(line.substr(0, line.find(" | ")))};
    std::string offset, file, type, count;
    fields >> offset >> file >> type >> count;
    int words = 0;
    try {
        words = std::stoi(count, nullptr, 16);
    } catch (const std::exception&) {
        return false;
    }
    bool name = false;
    for (std::string word, id; words > 0 && fields >> word >> id; --words) {
        word = word.substr(0, word.find('('));  // an adjective's position marker
        const bool same = word.size() == lemma.size() &&
                          std::equal(word.begin(), word.end(), lemma.begin(),
                                     [](char a, char b) { return std::tolower(a) == std::tolower(b); });
        if (!same || !std::isupper(static_cast<unsigned char>(word.front()))) continue;
        const bool allCapitals = std::none_of(
            word.begin(), word.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
        if (allCapitals || (byMorphology && word.size() <= kLongestSymbol)) name = true;
    }
    for (std::string symbol; fields >> symbol;)
        if (symbol == "@i") return true;
    return name;
}

}  // namespace

WordNet::WordNet(const std::filesystem::path& dir) {
    for (int pos = 0; pos < kPartsOfSpeech; ++pos) {
        const std::string name(kFileNames[pos]);
        data_[pos] = ReadAll(dir / ("data." + name));
        // "lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset..."; the licence
        // lines at the top start with spaces.
        std::istringstream index(ReadAll(dir / ("index." + name)));
        for (std::string line; std::getline(index, line);) {
            if (line.empty() || line[0] == ' ') continue;
            std::istringstream fields(line);
            std::string lemma, partOfSpeech;
            int synsets = 0, pointers = 0, senses = 0;
            IndexEntry entry;
            fields >> lemma >> partOfSpeech >> synsets >> pointers;
            for (std::string symbol; pointers > 0 && fields >> symbol;) --pointers;
            fields >> senses >> entry.TaggedSenses;
            for (long offset = 0; synsets > 0 && fields >> offset; --synsets) entry.Offsets.push_back(offset);
            if (!fields.fail() && !entry.Offsets.empty()) index_[pos].emplace(lemma, std::move(entry));
        }
        std::istringstream exceptions(ReadAll(dir / (name + ".exc")));
        for (std::string line; std::getline(exceptions, line);) {
            std::istringstream fields(line);
            std::string inflected;
            fields >> inflected;
            for (std::string base; fields >> base;) exceptions_[pos].emplace(inflected, base);
        }
    }
}

bool WordNet::Untagged(std::string_view lemma) const {
    bool lemmaSomewhere = false;
    for (const auto& index : index_) {
        const auto it = index.find(lemma);
        if (it == index.end()) continue;
        if (it->second.TaggedSenses > 0) return false;
        lemmaSomewhere = true;
    }
    return lemmaSomewhere;
}

std::vector<std::string> WordNet::Lemmas(int pos, std::string_view word) const {
    std::vector<std::string> lemmas;
    const auto add = [&](std::string lemma) {
        if (index_[pos].count(lemma) != 0 && std::find(lemmas.begin(), lemmas.end(), lemma) == lemmas.end())
            lemmas.push_back(std::move(lemma));
    };
    const auto [first, last] = exceptions_[pos].equal_range(word);
    for (auto it = first; it != last; ++it) add(it->second);
    for (std::string& form : Detached(static_cast<PartOfSpeech>(pos), word)) add(std::move(form));
    return lemmas;
}

std::string WordNet::Gloss(int pos, long offset, std::string_view lemma, bool byMorphology) const {
    const std::string& data = data_[pos];
    if (offset < 0 || static_cast<std::size_t>(offset) >= data.size()) return {};
    const std::size_t end = data.find('\n', static_cast<std::size_t>(offset));
    const std::string_view line = std::string_view(data).substr(static_cast<std::size_t>(offset),
                                                                end - static_cast<std::size_t>(offset));
    if (NamesSynset(line, lemma, byMorphology)) return {};
    const std::size_t bar = line.find(" | ");
    if (bar == std::string_view::npos) return {};
    std::string_view gloss = line.substr(bar + 3);
    // The definition comes before its quoted examples.
    const std::size_t example = gloss.find("; \"");
    if (example != std::string_view::npos) gloss = gloss.substr(0, example);
    const std::size_t quote = gloss.find('"');
    if (quote != std::string_view::npos && quote > 0) gloss = gloss.substr(0, quote);
    return ShortSense(gloss);
}

std::optional<Definition> WordNet::Define(std::string_view word) const {
    // Best first: the word itself, then more senses seen in text, then WordNet's order of parts of speech.
    std::vector<std::tuple<bool, int, int, std::string>> candidates;  // by morphology, -tagged, pos, lemma
    for (int pos = 0; pos < kPartsOfSpeech; ++pos) {
        const auto consider = [&](const std::string& lemma, bool morphology) {
            candidates.emplace_back(morphology, -index_[pos].find(lemma)->second.TaggedSenses, pos, lemma);
        };
        if (index_[pos].count(word) != 0) consider(std::string(word), false);
        for (const std::string& lemma : Lemmas(pos, word)) consider(lemma, lemma != word);
    }
    std::sort(candidates.begin(), candidates.end());
    // A lemma that only names (a god, a town) gives way to the next; names alone define nothing.
    for (const auto& [morphology, tagged, pos, lemma] : candidates) {
        Definition definition{std::string(kPartOfSpeechNames[pos]), {}};
        for (long offset : index_[pos].find(lemma)->second.Offsets) {
            std::string sense = Gloss(pos, offset, lemma, morphology);
            if (sense.empty() || (!definition.Senses.empty() && definition.Senses.front() == sense)) continue;
            definition.Senses.push_back(std::move(sense));
            if (definition.Senses.size() == kMaxSenses) break;
        }
        if (!definition.Senses.empty()) return definition;
    }
    return std::nullopt;
}

}  // namespace meanings
