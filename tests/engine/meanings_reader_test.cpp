// meanings.dat as the game reads it: the shipped file answers for the words of the levels, a damaged file
// only ever says that meanings are not available, and a meaning is laid out in at most three lines.
#include "engine/meanings_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/little_endian.h"
#include "engine/engine_test_support.h"
#include "engine/generator.h"
#include "engine/levels.h"
#include "engine/meaning_text.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(KORVANE_CONTENT_DIR) / "meanings.dat";

TEST(MeaningsReader, ShippedFileAnswersEachKindOfWord) {
    MeaningsReader reader(kShipped);
    const MeaningLookup cat = reader.Lookup("Cat");
    EXPECT_EQ(cat.Status, MeaningStatus::Found);
    EXPECT_EQ(cat.Meaning.Word, "cat");
    EXPECT_EQ(cat.Meaning.Source, MeaningSource::WordNet);
    EXPECT_EQ(cat.Meaning.PartOfSpeech, "noun");
    const MeaningLookup derived = reader.Lookup("braininess");
    EXPECT_EQ(derived.Status, MeaningStatus::Found);
    EXPECT_EQ(derived.Meaning.BaseWord, "brainy");
    EXPECT_EQ(reader.Lookup("smartphone").Status, MeaningStatus::NoMeaning);
    EXPECT_EQ(reader.Lookup("qwzx").Status, MeaningStatus::UnknownWord);
    EXPECT_EQ(reader.Lookup("").Status, MeaningStatus::UnknownWord);
    EXPECT_EQ(reader.Lookup("zzzzzzzzzz").Status, MeaningStatus::UnknownWord);  // after the last word
}

// The short words a player meets most: of the 40 most frequent 2-4 letter words of the 100 levels over
// several crosswords each, all have a meaning but those that neither dictionary holds in any form (an
// abbreviation, an interjection, a word of a Latin phrase) or holds only as a name or a symbol ("cis" as
// the CIS, or a plural of Ci, the curie; "suss" as a plural of the genus Sus), which is no meaning of it.
TEST(MeaningsReader, CommonShortWordsOfTheLevelsAllHaveAMeaning) {
    engine_test::UseShippedWordList();
    LevelTable levels;
    ASSERT_TRUE(LoadLevelsFrom((fs::path(KORVANE_CONTENT_DIR) / "levels.dat").string(), levels));
    std::map<std::string, int> counts;
    for (int level = 1; level <= kLevelCount; ++level) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            UseLevelParameters(engine_test::TestCrossword(), levels[static_cast<std::size_t>(level)]);
            engine_test::TestRandom() = Random(seed * 1000 + static_cast<uint64_t>(level));
            GenerateCrossword(engine_test::TestCrossword(), engine_test::TestList(),
                              engine_test::TestRandom());
            for (int w = 1; w <= engine_test::TestCrossword().WordCount; ++w) {
                const std::string& word = engine_test::TestCrossword().Words[w].Text;
                if (word.size() >= 2 && word.size() <= 4) ++counts[word];
            }
        }
    }
    std::vector<std::pair<int, std::string>> common;
    for (const auto& [word, count] : counts) common.emplace_back(-count, word);
    std::sort(common.begin(), common.end());
    ASSERT_GE(common.size(), 40u);
    common.resize(40);
    const std::vector<std::string> inNoDictionary = {"uni", "ssh", "psst", "quo", "cis", "suss"};
    MeaningsReader reader(kShipped);
    for (const auto& [count, word] : common) {
        const bool known =
            std::find(inNoDictionary.begin(), inNoDictionary.end(), word) == inNoDictionary.end();
        EXPECT_EQ(reader.Lookup(word).Status, known ? MeaningStatus::Found : MeaningStatus::NoMeaning)
            << word << " (" << -count << " times)";
    }
}

std::string SmallFile() {
    std::vector<WordMeaning> entries = {
        {"ant", MeaningSource::WordNet, "", "noun", {"social insect"}},
        {"bee", MeaningSource::Gcide, "", "noun", {"An insect", "A gathering"}},
        {"cee", MeaningSource::None, "", "", {}},
    };
    return EncodeMeaningsFile(entries);
}

TEST(MeaningsReader, ReadsBackWhatTheToolWrites) {
    testing_support::TempDir temp;
    const fs::path file = temp.Path() / "meanings.dat";
    std::ofstream(file, std::ios::binary) << SmallFile();
    MeaningsReader reader(file);
    const MeaningLookup bee = reader.Lookup("bee");
    ASSERT_EQ(bee.Status, MeaningStatus::Found);
    EXPECT_EQ(bee.Meaning.Source, MeaningSource::Gcide);
    EXPECT_EQ(bee.Meaning.Senses, (std::vector<std::string>{"An insect", "A gathering"}));
    EXPECT_EQ(reader.Lookup("ant").Meaning.Senses, (std::vector<std::string>{"social insect"}));
    EXPECT_EQ(reader.Lookup("cee").Status, MeaningStatus::NoMeaning);
    EXPECT_EQ(reader.Lookup("aaa").Status, MeaningStatus::UnknownWord);
}

TEST(MeaningsReader, DamagedFilesMakeMeaningsUnavailable) {
    const std::string good = SmallFile();
    const auto patched = [&](std::size_t at, uint32_t value) {
        std::string bytes = good;
        base::WriteLe32(reinterpret_cast<unsigned char*>(bytes.data() + at), value);
        return bytes;
    };
    const std::size_t textOffsets = kMeaningsHeaderSize + 4 * 4;  // after the four word offsets
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"empty", ""},
        {"header only", good.substr(0, kMeaningsHeaderSize)},
        {"truncated", good.substr(0, good.size() - 1)},
        {"one byte too many", good + "x"},
        {"foreign", "\x89PNG\r\n\x1a\n" + good.substr(8)},
        {"newer version", patched(4, kMeaningsVersion + 1)},
        {"no words", patched(8, 0)},
        {"huge count", patched(8, 0xFFFFFFFF)},
        {"huge text", patched(16, 0xFFFFFFF0)},
        {"word offset past the end", patched(kMeaningsHeaderSize + 4, 1000)},
        {"text offset past the end", patched(textOffsets + 8, 5000)},
        {"offsets going back", patched(textOffsets + 4, 60)},  // past the next one, within the text
    };
    testing_support::TempDir temp;
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        const fs::path file = temp.Path() / "meanings.dat";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        MeaningsReader reader(file);
        EXPECT_EQ(reader.Lookup("bee").Status, MeaningStatus::Unavailable);
        EXPECT_EQ(reader.Lookup("ant").Status, MeaningStatus::Unavailable);
    }
    EXPECT_EQ(MeaningsReader(temp.Path() / "missing.dat").Lookup("bee").Status, MeaningStatus::Unavailable);
    EXPECT_EQ(MeaningsReader(temp.Path()).Lookup("bee").Status, MeaningStatus::Unavailable);  // a folder
}

int CharWidths(std::string_view text) { return static_cast<int>(text.size()) * 6; }

TEST(MeaningText, WrapsCutsLabelsAndReplaces) {
    MeaningLookup lookup;
    lookup.Status = MeaningStatus::Found;
    lookup.Meaning = {"brainy", MeaningSource::WordNet, "", "adjective", {"having an active mind", "clever"}};
    MeaningText shown = LayOutMeaning(lookup, CharWidths, 120);  // 20 characters a line
    EXPECT_EQ(shown.Lines, (std::vector<std::string>{"1. having an active", "mind", "2. clever"}));
    EXPECT_EQ(shown.Source, "WordNet 3.0");

    lookup.Meaning.BaseWord = "brain";
    lookup.Meaning.Senses = {std::string(200, 'x') + " caf\xc3\xa9 \xe2\x98\x83", "second"};
    shown = LayOutMeaning(lookup, CharWidths, 120);
    ASSERT_EQ(shown.Lines.size(), static_cast<std::size_t>(kMeaningLines));
    EXPECT_EQ(shown.Lines[0], "from brain:");  // no room for the second sense: the first alone, unnumbered
    EXPECT_TRUE(shown.Lines[2].ends_with("...")) << shown.Lines[2];
    for (const std::string& line : shown.Lines) EXPECT_LE(CharWidths(line), 120) << line;

    lookup.Meaning.Senses = {
        "caf\xc3\xa9 \xe2\x98\x83 \xff"};  // a letter the font has, one it lacks, a stray byte
    EXPECT_EQ(LayOutMeaning(lookup, CharWidths, 120).Lines.front(), "from brain: caf\xe9 ? ?");

    lookup.Status = MeaningStatus::Unavailable;
    shown = LayOutMeaning(lookup, CharWidths, 400);
    EXPECT_EQ(shown.Lines, (std::vector<std::string>{"Meanings are not available."}));
    EXPECT_TRUE(shown.Source.empty());
}

}  // namespace

// Each example the README gives of the meanings holds on the meanings.dat built from the real dictionaries:
// the word is quoted in the README, and its meaning is found (or, for a name, not) as the README says.
TEST(MeaningsReader, TheReadmesExamplesHoldOnTheShippedFile) {
    std::ifstream in(fs::path(KORVANE_SOURCE_DIR) / "README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(readme.empty());
    struct Example {
        std::string Word;
        bool Found;
        std::string Base, PartOfSpeech;
    };
    const std::vector<Example> examples = {
        {"waterbed", true, "", "noun"}, {"narcoses", true, "", "noun"},
        {"spammed", true, "", "verb"},  {"braininess", true, "brainy", "noun"},
        {"dis", true, "", "verb"},      {"cis", false, "", ""},
        {"zyzzyvas", false, "", ""},
    };
    MeaningsReader reader(kShipped);
    for (const Example& e : examples) {
        SCOPED_TRACE(e.Word);
        EXPECT_NE(readme.find("\"" + e.Word + "\""), std::string::npos) << "the README gives it";
        const MeaningLookup lookup = reader.Lookup(e.Word);
        ASSERT_EQ(lookup.Status, e.Found ? MeaningStatus::Found : MeaningStatus::NoMeaning);
        EXPECT_EQ(lookup.Meaning.BaseWord, e.Base);
        EXPECT_EQ(lookup.Meaning.PartOfSpeech, e.PartOfSpeech);
    }
}
