// tools/meanings on a small WordNet and a small GCIDE written in their own formats: lemmas found through
// WordNet's morphology, GCIDE's markup cleaned, derived forms labelled with a certain base, and words that
// neither dictionary knows left without a meaning.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "gcide_entry.h"
#include "support/temp_dir.h"
#include "word_meanings.h"

namespace {

namespace fs = std::filesystem;

// Binary mode writes "\n" unchanged, so the byte offsets computed below match the file.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// data.<pos> lines start with their own byte offset; the index lists those offsets under the lemma in lower
// case, as WordNet files a capitalised one. A gloss that begins "@i " is an instance's (a person, a
// place). A lemma with one sense counts as never seen in WordNet's tagged texts, as its abbreviations are.
void WriteWordNetPart(const fs::path& dir, const std::string& pos, char letter,
                      const std::vector<std::pair<std::string, std::vector<std::string>>>& lemmas,
                      const std::string& exceptions) {
    // The leading line starts with spaces like WordNet's licence header. Its 56 bytes also make
    // the first synset's offset 00000056.
    std::string data = "  1 This software and database is being provided to you\n";
    std::string index = "  1 This software and database is being provided to you\n";
    for (const auto& [lemma, glosses] : lemmas) {
        std::string offsets;
        for (const std::string& gloss : glosses) {
            char offset[16];
            // The offset is data.size() before the line is appended, printed as eight zero-padded
            // digits, so each line begins with its own position.
            std::snprintf(offset, sizeof offset, "%08zu", data.size());
            const bool instance = gloss.starts_with("@i ");
            // An instance gloss gets one "@i" pointer and loses its "@i " prefix. Other synsets
            // have no pointers, and every line ends with "| " and the gloss.
            data += std::string(offset) + " 05 " + letter + " 01 " + lemma + " 0 " +
                    (instance ? "001 @i 00000000 n 0000 | " + gloss.substr(3) : "000 | " + gloss) + "\n";
            offsets += std::string(" ") + offset;
        }
        // The index key is lower case while the data line keeps the lemma's case, so "Dis" and
        // "CIS" are filed as "dis" and "cis".
        std::string lower = lemma;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The index line gives the lemma, the part of speech, the synset count, one "@" pointer,
        // the sense count, the tagged-sense count and the offsets. The tagged count is senses
        // minus one: "cat" gets 1, every one-sense lemma 0.
        index += lower + " " + letter + " " + std::to_string(glosses.size()) + " 1 @ " +
                 std::to_string(glosses.size()) + " " + std::to_string(glosses.size() - 1) + offsets + "  \n";
    }
    WriteText(dir / ("data." + pos), data);
    WriteText(dir / ("index." + pos), index);
    // The exceptions file maps an irregular form to its base ("ran" to "run"); other parts get an
    // empty one.
    WriteText(dir / (pos + ".exc"), exceptions);
}

// The value is written in base 64 with this alphabet, most significant digit first: 0 gives "A",
// 70 gives "BG". The do-while makes zero still one digit.
std::string DictNumber(std::size_t value) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits;
    do {
        digits.insert(digits.begin(), alphabet[value % 64]);
        value /= 64;
    } while (value > 0);
    return digits;
}

// The dictionary gzip-compressed as dictzip files are, and an index line for every key of an entry.
void WriteGcide(const fs::path& dz, const fs::path& indexFile,
                const std::vector<std::pair<std::vector<std::string>, std::string>>& entries) {
    // Entries are concatenated into one text. Every key of an entry indexes the same offset and
    // length into that uncompressed text.
    std::string text, index;
    for (const auto& [keys, entry] : entries) {
        for (const std::string& key : keys)
            index += key + "\t" + DictNumber(text.size()) + "\t" + DictNumber(entry.size()) + "\n";
        text += entry;
    }
    // The text is written through zlib's gzip interface as a single stream.
    gzFile file = gzopen(dz.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // gzwrite returns the byte count written. A short write stops the fixture here, because ASSERT
    // returns from this void function.
    ASSERT_EQ(gzwrite(file, text.data(), static_cast<unsigned>(text.size())), static_cast<int>(text.size()));
    gzclose(file);
    WriteText(indexFile, index);
}

// Each test gets a fresh temporary folder holding a small WordNet and GCIDE, written before the
// test body runs.
class MeaningsToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path dir = temp_.Path();
        // Pairs such as "cub" and "cube" make a derived word choose between close bases.
        // "water_bed" is a multiword lemma, "Dis" is an instance, and "CIS" and "Ci" are
        // capitalised one-sense lemmas.
        WriteWordNetPart(dir, "noun", 'n',
                         {{"beveling", {"the act of cutting a bevel"}},
                          {"cat", {"feline mammal; \"my cat\"", "a spiteful woman"}},
                          {"an", {"an associate degree in nursing"}},
                          {"water_bed", {"a bed with a mattress filled with water"}},
                          {"narcosis", {"a state of unconsciousness"}},
                          {"alderman", {"a member of a municipal legislative body"}},
                          {"cub", {"the young of certain carnivorous mammals"}},
                          {"cube", {"a solid with six equal square faces"}},
                          {"Dis", {"@i god of the underworld"}},
                          {"CIS", {"an alliance of former Soviet states"}},
                          {"Ci", {"a unit of radioactivity"}},
                          {"Antirrhinum", {"large genus of herbs"}}},
                         "");
        // "ran run" is the only exception line. "prep" needs its doubled consonant undone for
        // "prepped", and "hang_up" is a verb that must not define the noun "hangup".
        WriteWordNetPart(dir, "verb", 'v',
                         {{"run", {"move fast on foot"}},
                          {"smarten", {"make neat, smart, or trim"}},
                          {"hang_up", {"cause to be hanging or suspended"}},
                          {"prep", {"prepare for an examination"}}},
                         "ran run\n");
        WriteWordNetPart(dir, "adj", 'a',
                         {{"brainy", {"having unusual intelligence"}}, {"wavy", {"having waves"}}}, "");
        // The adverb part is written empty so every part's three files exist; a missing part makes
        // the WordNet constructor throw.
        WriteWordNetPart(dir, "adv", 'r', {}, "");
        // The entries carry GCIDE markup: pronunciations between backslashes, bracketed letter
        // codes, braces and source lines. "Nim" appears twice under one key, the proper-noun entry
        // first.
        WriteGcide(
            dir / "gcide.dict.dz", dir / "gcide.index",
            {{{"Brainy"},
              "Brainy \\Brain\"y\\ (br[=a]n\"[y^]), a.\n   1. Having an active mind. [Colloq.]\n"
              "      [1913 Webster]\n"},
             {{"Zax"},
              "Zax \\Zax\\ (z[a^]ks), n.\n   A tool for trimming roofing {slates}. [Written\n   also "
              "{sax}.]\n   [1913 Webster]\n"},
             {{"Quaff", "Quaffed"},
              "Quaff \\Quaff\\, v. t. [imp. & p. p. {Quaffed}; p. pr. & vb. n.\n   {Quaffing}.] [For "
              "quach.]\n"
              "   To drink with relish; to drink copiously of. \"Quaffed off the muscadel.\" --Shak.\n"
              "   [1913 Webster]\n"},
             {{"Mutic", "Muticous"},
              "Mutic \\Mu\"tic\\, Muticous \\Mu\"ti*cous\\, a.\n   Without a point.\n"},
             {{"Doupe", "dob"}, "Doupe \\Doupe\\, n. (Zool.)\n   The carrion crow. [Written also {dob}.]\n"},
             {{"Flocculus"}, "Flocculus \\Floc\"cu*lus\\, n.; pl. {Flocculi}. [NL.]\n   A small lobe.\n"},
             {{"Wavy"}, "Wavy \\Wav\"y\\, a.\n   Rising or swelling in waves.\n   [1913 Webster]\n"},
             {{"Guess"}, "Guess \\Guess\\, v. t.\n   To form an opinion of.\n   [1913 Webster]\n"},
             {{"Upon"},
              "Upon \\Up*on\"\\, prep.[AS. uppan.]\n   On; -- used in all the senses of that word. \"Upon an "
              "hill.\" --Chaucer.\n   [1913 Webster]\n"},
             {{"Ligamental", "Ligamentous"},
              "Ligamental \\Lig`a*men\"tal\\ (l[i^]g), Ligamentous\n\\Lig`a*men\"tous\\, a. [Cf. F.\n"
              "   ligamenteux.]\n   Composing a ligament.\n   [1913 Webster]\n"},
             {{"Yourself", "Yourselves"},
              "Yourself \\Your*self\"\\, pron.; pl. {Yourselves}. [Your + self.]\n   A reflexive form of "
              "the pronoun of the second person.\n"},
             {{"Saith"},
              "Saith \\Saith\\,\n   3d pers. sing. pres. of {Say}. [Archaic]\n   [1913 Webster]\n"},
             {{"Alderman"}, "Alderman \\Al\"der*man\\, n.\n   A magistrate of a town.\n"},
             {{"Cub"}, "Cub \\Cub\\, n.\n   The young of certain animals.\n"},
             {{"Cube"}, "Cube \\Cube\\, n.\n   A regular solid body, with six equal square sides.\n"},
             {{"Cat"}, "Cat \\Cat\\, n.\n   A domesticated carnivore.\n"},
             {{"Dis"}, "Dis \\Dis\\, prop. n.\n   The god Pluto.\n"},
             {{"Nim"}, "Nim \\Nim\\, prop. n.\n   A name of a town.\n"},
             {{"Nim"}, "Nim \\Nim\\, v. t.\n   To take; to steal.\n"},
             {{"An"},
              "An \\An\\ ([a^]n). [AS. [=a]n one.]\n   Properly an adjective, commonly called the indefinite"
              " article.\n   [1913 Webster]\n"}});
    }

    // The dictionaries are built again from the files on each call; coverage is set by the lookup
    // as an out-parameter.
    WordMeaning Meaning(const std::string& word, meanings::Coverage& coverage) const {
        const meanings::WordNet wordNet(temp_.Path());
        const meanings::Gcide gcide(temp_.Path() / "gcide.dict.dz", temp_.Path() / "gcide.index");
        return meanings::Dictionaries(wordNet, gcide).Meaning(word, coverage);
    }

    // Holds every dictionary file the fixture writes and Meaning reads.
    testing_support::TempDir temp_;
};

// Each case checks coverage, base word, part of speech and first sense. Source must follow from
// coverage: none gives None, GCIDE gives Gcide, and both WordNet and base-word coverage give
// WordNet.
TEST_F(MeaningsToolTest, FindsEachWordInTheRightDictionaryCleanedAndLabelled) {
    struct Case {
        std::string Word;
        meanings::Coverage Coverage;
        std::string Base, PartOfSpeech, FirstSense;
    };
    // The expected senses show the cleaning. "cat" loses its quoted example after the semicolon,
    // and "upon" loses its "--" and its quotation.
    const std::vector<Case> cases = {
        {"cat", meanings::kByWordNet, "", "noun", "feline mammal"},
        {"smartens", meanings::kByWordNet, "", "verb", "make neat, smart, or trim"},  // detachment rule
        {"bevelings", meanings::kByWordNet, "", "noun", "the act of cutting a bevel"},
        {"ran", meanings::kByWordNet, "", "verb", "move fast on foot"},  // exception list
        {"an", meanings::kByGcide, "", "", "Properly an adjective, commonly called the indefinite article."},
        {"zax", meanings::kByGcide, "", "noun", "A tool for trimming roofing slates."},
        {"zaxes", meanings::kByGcide, "", "noun", "A tool for trimming roofing slates."},
        {"quaffed", meanings::kByGcide, "", "verb", "To drink with relish; to drink copiously of."},
        {"muticous", meanings::kByGcide, "", "adjective", "Without a point."},  // a second headword
        {"dob", meanings::kByGcide, "", "noun", "The carrion crow."},           // another spelling
        {"flocculus", meanings::kByGcide, "", "noun", "A small lobe."},
        // A derived word's part of speech is its suffix's, or none: never the base's on another kind of word.
        {"braininess", meanings::kByBaseWord, "brainy", "noun", "having unusual intelligence"},
        {"wavily", meanings::kByBaseWord, "wavy", "adverb", "having waves"},
        {"upon", meanings::kByGcide, "", "preposition", "On; used in all the senses of that word."},
        {"ligamentous", meanings::kByGcide, "", "adjective", "Composing a ligament."},  // on the next line
        {"yourselves", meanings::kByGcide, "", "pronoun",
         "A reflexive form of the pronoun of the second person."},
        {"saith", meanings::kByGcide, "", "", "3d pers. sing. pres. of Say."},
        {"waterbeds", meanings::kByWordNet, "", "noun", "a bed with a mattress filled with water"},
        {"narcoses", meanings::kByWordNet, "", "noun", "a state of unconsciousness"},  // a learned plural
        {"prepped", meanings::kByWordNet, "", "verb", "prepare for an examination"},
        {"alderwoman", meanings::kByBaseWord, "alderman", "noun", "a member of a municipal legislative body"},
        {"cubers", meanings::kByBaseWord, "cube", "", "a solid with six equal square faces"},
        {"unbrainy", meanings::kByBaseWord, "brainy", "adjective", "having unusual intelligence"},
        // Names are no meanings: a common sense comes first, and a name alone gives none.
        {"nim", meanings::kByGcide, "", "verb", "To take; to steal."},
        {"dis", meanings::kNone, "", "", ""},
        {"cis", meanings::kNone, "", "", ""},  // an abbreviation in capitals, and no plural of a symbol
        {"antirrhinum", meanings::kByWordNet, "", "noun",
         "large genus of herbs"},                      // the genus names the plant
        {"hangup", meanings::kNone, "", "", ""},       // the verb "hang up" does not define the noun
        {"hydrocat", meanings::kNone, "", "", ""},     // too little is left after the prefix
        {"unguessable", meanings::kNone, "", "", ""},  // its base is in one dictionary only
        {"qwzx", meanings::kNone, "", "", ""},
    };
    // SCOPED_TRACE names the word in any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        meanings::Coverage coverage = meanings::kNone;
        const WordMeaning meaning = Meaning(c.Word, coverage);
        EXPECT_EQ(coverage, c.Coverage);
        EXPECT_EQ(meaning.BaseWord, c.Base);
        EXPECT_EQ(meaning.PartOfSpeech, c.PartOfSpeech);
        // An empty sense list compares as "", matching the cases with no meaning.
        EXPECT_EQ(meaning.Senses.empty() ? "" : meaning.Senses.front(), c.FirstSense);
        EXPECT_EQ(meaning.Source, c.Coverage == meanings::kNone      ? MeaningSource::None
                                  : c.Coverage == meanings::kByGcide ? MeaningSource::Gcide
                                                                     : MeaningSource::WordNet);
    }
    // Both WordNet senses of "cat" come back in file order, the first without its example.
    meanings::Coverage coverage = meanings::kNone;
    EXPECT_EQ(Meaning("cat", coverage).Senses,
              (std::vector<std::string>{"feline mammal", "a spiteful woman"}));
}

// Removing one WordNet data file, or naming a compressed dictionary that does not exist, makes the
// constructor throw std::runtime_error.
TEST_F(MeaningsToolTest, MissingDictionaryFilesAreReported) {
    fs::remove(temp_.Path() / "data.verb");
    EXPECT_THROW(meanings::WordNet{temp_.Path()}, std::runtime_error);
    EXPECT_THROW(meanings::Gcide(temp_.Path() / "none.dz", temp_.Path() / "gcide.index"), std::runtime_error);
}

// A sense with a "; " is cut at the first clause. One without a clause is cut at a word boundary
// within kMaxSenseLength and ends in "...".
TEST(MeaningsToolSenses, LongSensesAreCutAtAClauseOrAWord) {
    const std::string clauses = "first clause of the sense; " + std::string(100, 'x');
    EXPECT_EQ(meanings::ShortSense(clauses), "first clause of the sense");
    std::string words;
    while (words.size() < 200) words += "word ";
    const std::string cut = meanings::ShortSense(words);
    EXPECT_LE(cut.size(), meanings::kMaxSenseLength);
    EXPECT_TRUE(cut.ends_with("word...")) << cut;
    // Braces are dropped, and "[^t]" becomes "t" while "[R.]" disappears. The code ["i] becomes
    // "i" and "[ae]" becomes "ae".
    EXPECT_EQ(meanings::CleanMarkup("{Felis} ca[^t] [R.] na[\"i]ve [ae]on"), "Felis cat naive aeon");
}

}  // namespace
