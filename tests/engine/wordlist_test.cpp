// The built-in word list, its lookups and the pattern cache.
#include "engine/wordlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/engine_test_support.h"
#include "engine/loading_status.h"
#include "engine/puzzle.h"
#include "engine/random.h"

using namespace engine_test;

// These are declared with C linkage so the test can read the embedded list's raw bytes directly,
// beside what the loader makes of them.
extern "C" const unsigned char word_list_data[];
extern "C" const unsigned long long word_list_size;

namespace {

// Appends w to the test crossword's words at index WordCount + 1, the list that IsWordUsed and the
// random pickers consult. Each test that calls this resets WordCount to 0 before it ends, so later
// tests start with no used words.
void MarkUsed(std::string_view w) {
    ++TestCrossword().WordCount;
    TestCrossword().Words[TestCrossword().WordCount].Text = std::string(w);
}

// Counts calls to the loading-status handler. The bool argument is ignored, and each test sets the
// count to 0 just before the load it measures.
int ProgressCalls = 0;
void CountProgress(bool) { ++ProgressCalls; }

// Every test file lives in the system temp directory under a fixed prefix; the tests that write
// one remove it at their end.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("korvane_engine_" + name);
}

// Lays down one pattern-cache record. The pattern is padded or cut to 12 bytes, then minLen and
// maxLen follow as 4 bytes each with the lowest byte first, then the letters padded or cut to 29
// bytes: 12 + 8 + 29 = 49 bytes per record. A negative value is written through its unsigned bit
// pattern.
void WriteRecord(std::string& out, std::string pattern, int32_t minLen, int32_t maxLen, std::string letters) {
    pattern.resize(12, ' ');
    letters.resize(29, ' ');
    out += pattern;
    for (int32_t v : {minLen, maxLen})
        for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    out += letters;
}

// Binary mode keeps the bytes unchanged. The temporary stream is closed at the end of the
// statement, so the whole file is on disk before the next load reads it.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Checks the raw embedded bytes before loading them: the final '*' sits four bytes before the end,
// and the three bytes after it are zero. After loading, the test checks the first word, the last
// word, and that the slot after the last word is empty.
TEST(WordList, LoadedListHasTheShippedShape) {
    ASSERT_EQ(word_list_size, 818584u);
    EXPECT_EQ(word_list_data[818580], '*');
    EXPECT_EQ(word_list_data[818581] | word_list_data[818582] | word_list_data[818583], 0);
    UseShippedWordList();
    EXPECT_EQ(TestList().DictionaryCount, 87654);
    EXPECT_EQ(TestList().Dictionary[0], "aardvark");
    EXPECT_EQ(TestList().Dictionary[87653], "zyzzyvas");
    EXPECT_TRUE(TestList().Dictionary[87654].empty());

    // perLength is indexed by word length 0 to 12. Every word must be 2 to 12 lowercase letters
    // and strictly greater than the one before it, so the list is sorted with no duplicates. The
    // expected counts sum to 87,654, the same as DictionaryCount, and the 79 two-letter words are
    // the pool the two-letter test exhausts.
    std::array<int, 13> perLength{};
    for (int32_t i = 0; i < TestList().DictionaryCount; ++i) {
        std::string_view w = TestList().Dictionary[i];
        ASSERT_TRUE(w.size() >= 2 && w.size() <= 12) << w;
        ASSERT_TRUE(std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << w;
        if (i > 0) {
            ASSERT_LT(TestList().Dictionary[i - 1], w);
        }
        ++perLength[w.size()];
    }
    const std::array<int, 13> expected = {0,     0,     79,    695,   2499, 5185, 8892,
                                          13189, 15484, 14421, 12064, 8965, 6181};
    EXPECT_EQ(perLength, expected);
}

// Numerals, computing jargon, abbreviations and letter plurals that an older list offered as words.
TEST(WordList, HoldsNoKnownNonWords) {
    UseShippedWordList();
    struct Group {
        std::string_view kind, words;  // words separated by single spaces
    };
    const Group groups[] = {
        {"Roman numeral", "ii iv ix vi xx xiv xix lxi xcii xviii xxvii"},
        {"computing jargon", "xterm ioctl stdio grep xref"},
        {"abbreviation or symbol", "ca cu fl fr ft rm sq wk wt yd yr vs kb ln"},
        {"plural of a letter", "cs ks ms rs ss ts"},
    };
    // binary_search is valid here only because the loaded words are strictly ascending, as the
    // shape test checks. The range stops at DictionaryCount, so the empty slots after the list are
    // not searched.
    const auto first = TestList().Dictionary.begin();
    const auto last = first + TestList().DictionaryCount;
    for (const Group& g : groups) {
        // Splits on single spaces. For "ca cu", the first w is "ca" and 3 characters are removed.
        // For the last word, find returns npos, so substr takes all of rest, and min stops
        // remove_prefix from going past the end: "cu" removes 2 characters and rest becomes empty.
        for (std::string_view rest = g.words; !rest.empty();) {
            std::string_view w = rest.substr(0, rest.find(' '));
            rest.remove_prefix(std::min(rest.size(), w.size() + 1));
            EXPECT_FALSE(std::binary_search(first, last, w)) << g.kind << ": " << w;
        }
    }
    // The search itself finds words that are there.
    for (std::string_view w : {"aardvark", "ox", "zyzzyvas"})
        EXPECT_TRUE(std::binary_search(first, last, w)) << w;
}

// LetterStart is indexed by letter from 'a' = 0, so index 16 is 'q'. The word at each start must
// have that initial, and the word just before it must not, which makes each start the first word
// of its letter.
TEST(WordList, LetterStartIsTheRealBoundaryOfEachInitial) {
    UseShippedWordList();
    EXPECT_EQ(TestList().LetterStart[16], 63336);  // "q"
    for (int letter = 0; letter < 26; ++letter) {
        int32_t start = TestList().LetterStart[letter];
        EXPECT_EQ(TestList().Dictionary[start][0], 'a' + letter);
        if (start > 0) {
            EXPECT_NE(TestList().Dictionary[start - 1][0], 'a' + letter);
        }
    }
}

TEST(WordList, LoaderSplitsAtStarsAndReportsProgress) {
    SetLoadingStatusHandler(CountProgress);
    ProgressCalls = 0;
    LoadWordList(TestList());
    // The shipped list reaches word index 80,000 but not 90,000, so the count is one report after
    // reading plus eight reports at 10,000, 20,000 … 80,000.
    EXPECT_EQ(ProgressCalls, 1 + 8);  // after reading, then after words 10,000 .. 80,000

    // The report follows word index 10,000, so a list of exactly 10,000 words (0 .. 9,999) has none.
    for (const auto& [words, calls] : {std::pair{10'000, 1}, std::pair{10'001, 2}}) {
        std::string list;
        // Each "ab*" adds one word, so the list holds exactly `words` entries; the lists differ
        // only by whether index 10,000 exists.
        for (int i = 0; i < words; ++i) list += "ab*";
        ProgressCalls = 0;
        LoadWordListFrom(TestList(), {reinterpret_cast<const unsigned char*>(list.data()), list.size()});
        EXPECT_EQ(TestList().DictionaryCount, words);
        EXPECT_EQ(ProgressCalls, calls) << words << " words";
    }

    // sizeof counts both written zero bytes and the literal's own terminator, so the loader is
    // given three zero bytes after the last '*'. They must not form a third word.
    static const unsigned char tiny[] = "ab*cd*\0\0";
    LoadWordListFrom(TestList(), {tiny, sizeof tiny});
    EXPECT_EQ(TestList().DictionaryCount, 2);
    EXPECT_EQ(TestList().Dictionary[1], "cd");
    EXPECT_TRUE(TestList().Dictionary[2].empty());

    // Bytes with no '*' give no words at all. The following lookups show that every search on an
    // empty list returns an empty word or an empty mask rather than failing.
    static const unsigned char noStar[] = {'a', 'b'};
    LoadWordListFrom(TestList(), {noStar, sizeof noStar});
    EXPECT_EQ(TestList().DictionaryCount, 0);
    EXPECT_TRUE(RandomWordMatching(TestPick(), "??").empty());
    EXPECT_TRUE(RandomWordWithPrefix(TestPick(), "q", 2, 12).empty());
    EXPECT_EQ(ScanNextLetterMask(TestList(), "?a?", 2, 12), 0u);
    // The handler is cleared so that loads in later tests are not counted unless they install it
    // again.
    SetLoadingStatusHandler(nullptr);
    UseShippedWordList();
}

// Seed 11 drives the picks. The loop ends on the first empty result; each word must be new and is
// marked used at once. The picker must therefore skip used words and return all 79 two-letter
// words before it returns empty.
TEST(WordList, TwoLetterPatternRunsOutOfUnusedWords) {
    UseShippedWordList();
    TestRandom() = Random(11);
    std::set<std::string> seen;
    for (std::string_view w = RandomWordMatching(TestPick(), "??"); !w.empty();
         w = RandomWordMatching(TestPick(), "??")) {
        ASSERT_EQ(w.size(), 2u);
        ASSERT_TRUE(seen.insert(std::string(w)).second) << "returned twice: " << w;
        MarkUsed(w);
    }
    EXPECT_EQ(seen.size(), 79u);
    TestCrossword().WordCount = 0;
}

// With seed 5, an empty pick over two buckets must consume exactly four random numbers. The number
// drawn after the pick is compared with the fifth number from a fresh Random(5).
TEST(WordList, BracketedPoolTriesEveryBucket) {
    UseShippedWordList();
    // No two-letter word starts with v or z: both buckets are scanned, each costing a pick and a start.
    TestRandom() = Random(5);
    EXPECT_TRUE(RandomWordMatchingPrefix(TestPick(), "[vz]?", 2, 2, 2).empty());
    double next = TestRandom().Next();
    TestRandom() = Random(5);
    for (int i = 0; i < 4; ++i) TestRandom().Next();
    EXPECT_EQ(next, TestRandom().Next());

    // With three letters both initials have words; over many seeds both come up.
    std::set<char> initials;
    // Forty seeds, each giving a three-letter word whose first letter is recorded; both x and z
    // must appear among them.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        TestRandom() = Random(seed);
        std::string_view w = RandomWordMatchingPrefix(TestPick(), "[xz]??", 3, 3, 3);
        ASSERT_EQ(w.size(), 3u);
        initials.insert(w[0]);
    }
    EXPECT_EQ(initials, (std::set<char>{'x', 'z'}));
}

// The engine's indexed scans must give the very word a plain scan gives for the same random numbers,
// and use up the same random numbers.
TEST(WordList, LookupsMatchAPlainScanForTheSameRandomNumbers) {
    // Thirty random dictionary words are marked used first, so the fast lookups and the reference
    // scans must also agree on skipping used words.
    UseShippedWordList();
    TestRandom() = Random(2024);
    for (int i = 1; i <= 30; ++i)
        MarkUsed(TestList().Dictionary[static_cast<int32_t>(TestRandom().Next() * 87654)]);
    struct Case {
        std::string pattern;
        int32_t minLen, maxLen;
    };
    const Case cases[] = {
        {"??", 2, 2},
        {"?a???", 5, 5},
        {"s?r??", 5, 5},
        {"q??", 3, 3},
        {"z????", 5, 5},
        {"?e?o??", 6, 6},
        {"?x????????", 10, 10},
        {"??????????q?", 12, 12},
        {"[aeiu]?[rst]", 3, 9},
        {"?[bcd]?e", 4, 12},
        {"[z]??", 3, 7},
        {"[qxz]???", 4, 4},
        {"[abcdefghijklmnopqrstuvwxy]??", 3, 12},
        {"?????", 5, 12},
        {"[xz]?", 2, 2},
    };
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        for (const Case& c : cases) {
            // n counts pattern positions, with each bracket group counting as one. For
            // "[aeiu]?[rst]", k jumps to each ']' and n ends at 3, which is passed as the prefix
            // length.
            bool plain = c.pattern.find('[') == std::string::npos;
            int n = 0;
            for (size_t k = 0; k < c.pattern.size(); ++k, ++n)
                if (c.pattern[k] == '[') k = c.pattern.find(']', k);
            // For a pattern without brackets, each fast lookup is run, and then the number drawn
            // right after it is compared with the number drawn after the reference lookup from the
            // same seed. This proves that both consume the same count of random numbers. For the
            // prefix lookup, a leading '?' is replaced by "m".
            if (plain) {
                TestRandom() = Random(seed);
                std::string got(RandomWordMatching(TestPick(), c.pattern));
                double after = TestRandom().Next();
                TestRandom() = Random(seed);
                EXPECT_EQ(got, ReferenceMatching(c.pattern)) << c.pattern;
                EXPECT_EQ(after, TestRandom().Next());
                TestRandom() = Random(seed);
                got = RandomWordWithPrefix(TestPick(),
                                           c.pattern.substr(0, 1) == "?" ? "m" : c.pattern.substr(0, 1),
                                           c.minLen, c.maxLen);
                TestRandom() = Random(seed);
                EXPECT_EQ(got, ReferenceWithPrefix(c.pattern[0] == '?' ? "m" : c.pattern.substr(0, 1),
                                                   c.minLen, c.maxLen));
            }
            // Patterns that start with '?' or a bracket also go through RandomWordMatchingPrefix,
            // with the same check on the random numbers used.
            if (c.pattern[0] == '?' || c.pattern[0] == '[') {
                TestRandom() = Random(seed);
                std::string got(RandomWordMatchingPrefix(TestPick(), c.pattern, c.minLen, c.maxLen, n));
                double after = TestRandom().Next();
                TestRandom() = Random(seed);
                EXPECT_EQ(got, ReferenceMatchingPrefix(c.pattern, c.minLen, c.maxLen, n)) << c.pattern;
                EXPECT_EQ(after, TestRandom().Next()) << c.pattern;
            }
        }
    }
    // Clears the thirty used words so they do not affect later tests.
    TestCrossword().WordCount = 0;
}

// Four hundred random requests. Each pattern is a prefix of a real word with about half of its
// letters replaced by '?', and it usually gets a trailing '?' for the asked cell. The string and
// mask forms must both match the reference scan. fromCache counts requests equal to some cache
// entry's pattern plus '?', so the cached path is shown to be exercised.
TEST(WordList, NextLetterSetAgreesWithAPlainScan) {
    UseShippedWordList();
    TestRandom() = Random(99);
    int fromCache = 0;
    for (int i = 0; i < 400; ++i) {
        // A column pattern from a real word: some letters kept, the rest '?', then the asked cell.
        std::string w(TestList().Dictionary[static_cast<int32_t>(TestRandom().Next() * 87654)]);
        size_t len = 1 + static_cast<size_t>(TestRandom().Next() * static_cast<double>(w.size() - 1));
        std::string pattern = w.substr(0, len);
        for (char& c : pattern)
            if (TestRandom().Next() < 0.5) c = '?';
        if (TestRandom().Next() < 0.8) pattern += '?';
        int32_t minLen = 2 + static_cast<int32_t>(TestRandom().Next() * 6);
        // maxLen is never below minLen and is capped at 12, the longest word length in the list.
        int32_t maxLen = std::min(12, minLen + static_cast<int32_t>(TestRandom().Next() * 8));
        std::string expected = ReferenceNextLetterSet(pattern, minLen, maxLen);
        EXPECT_EQ(NextLetterSet(TestList(), pattern, minLen, maxLen), expected)
            << pattern << " " << minLen << ".." << maxLen;
        EXPECT_EQ(LetterMaskText(NextLetterMask(TestList(), pattern, minLen, maxLen)), expected);
        for (int k = 1; k <= TestList().PatternCacheCount; ++k)
            if (TestList().PatternCache[k].Pattern + "?" == pattern) ++fromCache;
    }
    EXPECT_EQ(NextLetterSet(TestList(), "q?z?", 2, 12), "");  // no word starts "q?z"
    EXPECT_GT(fromCache, 0);                                  // some requests were answered from the cache
}

// The shipped cache holds 3408 entries, indexed from 1. Each entry's Letters must equal a fresh
// scan of Pattern plus '?' over that entry's own length range.
TEST(PatternCache, ShippedEntriesAgreeWithTheScan) {
    UseShippedWordList();
    ASSERT_EQ(TestList().PatternCacheCount, 3408);
    for (int32_t i = 1; i <= TestList().PatternCacheCount; ++i) {
        const PatternCacheEntry& e = TestList().PatternCache[i];
        ASSERT_LE(e.MinLength, e.MaxLength);
        std::string scanned = ReferenceNextLetterSet(e.Pattern + "?", e.MinLength, e.MaxLength);
        ASSERT_EQ(e.Letters, scanned) << i << " " << e.Pattern << " " << e.MinLength << ".." << e.MaxLength;
    }
}

// The records carry answers that differ from the real list, so a cache answer can be told apart
// from a scanned one. Loading only three records produces no progress report.
TEST(PatternCache, AnswersOnlyTheRequestsItCovers) {
    UseShippedWordList();
    // Deliberately false answers, so that a cache hit shows.
    std::string bytes;
    WriteRecord(bytes, "?e", 4, 6, "abcdefghijklmnopqrstuvwxyz");
    WriteRecord(bytes, "?x", 4, 6, "q");
    WriteRecord(bytes, "  ?o  ", 3, 3, "z");  // trimmed to "?o"
    const auto file = TempFile("plcache.dat");
    // The header is built with the current list's hash and a count that matches the records, so
    // the file is accepted.
    WriteFile(file, PatternCacheHeader(3, TestList().Hash) + bytes);
    SetLoadingStatusHandler(CountProgress);
    ProgressCalls = 0;
    LoadPatternCacheFrom(TestList(), file);
    SetLoadingStatusHandler(nullptr);
    EXPECT_EQ(TestList().PatternCacheCount, 3);
    EXPECT_EQ(ProgressCalls, 0);

    EXPECT_EQ(NextLetterSet(TestList(), "?e?", 2, 12).size(),
              26u);  // all 26 over a narrower range answer a wider one
    EXPECT_EQ(NextLetterSet(TestList(), "?x?", 4, 6), "q");  // identical range
    EXPECT_EQ(NextLetterSet(TestList(), "?x?", 3, 6), ReferenceNextLetterSet("?x?", 3, 6));  // wider: scanned
    EXPECT_EQ(NextLetterSet(TestList(), "?x?", 5, 6),
              ReferenceNextLetterSet("?x?", 5, 6));  // narrower: scanned
    EXPECT_EQ(NextLetterSet(TestList(), "?o?", 3, 3), "z");
    // Entries name the cell after a trailing '?': a pattern without one is never answered from them.
    EXPECT_EQ(NextLetterSet(TestList(), "?x", 4, 6), ReferenceNextLetterSet("?x", 4, 6));

    // Missing file: empty cache, same answers by scanning.
    LoadPatternCacheFrom(TestList(), TempFile("does-not-exist.dat"));
    // A missing file leaves an empty cache, not the previous one, and answers still match the
    // scan.
    EXPECT_EQ(TestList().PatternCacheCount, 0);
    EXPECT_EQ(NextLetterSet(TestList(), "?x?", 4, 6), ReferenceNextLetterSet("?x?", 4, 6));

    SetLoadingStatusHandler(CountProgress);
    ProgressCalls = 0;
    LoadPatternCacheFrom(TestList(), std::string(KORVANE_CONTENT_DIR) + "/plcache.dat");
    SetLoadingStatusHandler(nullptr);
    // The shipped file's 3408 records give reports at 500, 1,000 … 3,000, which is six.
    EXPECT_EQ(ProgressCalls, 6);  // every 500 records
    std::filesystem::remove(file);
}

// Every malformed file must empty the cache, and lookups must then fall back to scanning. The
// shipped cache is loaded before each attempt, so the count dropping to 0 shows the refusal itself
// rather than a cache that was already empty.
TEST(PatternCache, RefusesAFileOfAnotherListOrShape) {
    UseShippedWordList();
    std::string record;
    WriteRecord(record, "?x", 4, 6, "q");
    const std::string two = record + record;
    std::string wrongMagic = PatternCacheHeader(2, TestList().Hash) + two;
    wrongMagic[0] = 'X';
    std::string wrongVersion = PatternCacheHeader(2, TestList().Hash) + two;
    wrongVersion[4] = 2;
    const std::string words = "able*baker*";
    LoadWordListFrom(TestList(), {reinterpret_cast<const unsigned char*>(words.data()), words.size()});
    // The hash of a two-word list is kept before the shipped list is restored, so the "other word
    // list" header carries a real hash that does not match the loaded list.
    const uint64_t otherList = TestList().Hash;
    UseShippedWordList();
    const struct {
        const char* name;
        std::string bytes;
    } refused[] = {
        {"empty", ""},
        {"zeros", std::string(kPatternCacheHeaderSize + 2 * kPatternCacheRecordSize, '\0')},
        {"headerless", two},
        {"wrong magic", wrongMagic},
        {"wrong version", wrongVersion},
        {"other word list", PatternCacheHeader(2, otherList) + two},
        {"count beyond the file", PatternCacheHeader(3, TestList().Hash) + two},
        {"count beyond the cache", PatternCacheHeader(kPatternCacheRecords + 1, TestList().Hash) + two},
        {"negative count", PatternCacheHeader(-1, TestList().Hash) + two},
        {"truncated header", PatternCacheHeader(2, TestList().Hash).substr(0, 12)},
        {"truncated record", PatternCacheHeader(2, TestList().Hash) + two.substr(0, 60)},
        {"trailing bytes", PatternCacheHeader(2, TestList().Hash) + two + " "},
    };
    const auto file = TempFile("plcache_refused.dat");
    for (const auto& [name, bytes] : refused) {
        LoadPatternCacheFrom(TestList(), std::string(KORVANE_CONTENT_DIR) + "/plcache.dat");
        ASSERT_EQ(TestList().PatternCacheCount, kPatternCacheRecords);
        WriteFile(file, bytes);
        LoadPatternCacheFrom(TestList(), file);
        EXPECT_EQ(TestList().PatternCacheCount, 0) << name;
        EXPECT_EQ(NextLetterSet(TestList(), "?x?", 4, 6), ReferenceNextLetterSet("?x?", 4, 6)) << name;
    }
    // The same two records under a valid header are accepted, so each refusal above came from the
    // header or the file size, not from the records.
    WriteFile(file, PatternCacheHeader(2, TestList().Hash) + two);  // the same records under a sound header
    LoadPatternCacheFrom(TestList(), file);
    EXPECT_EQ(TestList().PatternCacheCount, 2);
    std::filesystem::remove(file);
    // Reloads the shipped cache so later tests see it full.
    LoadPatternCacheFrom(TestList(), std::string(KORVANE_CONTENT_DIR) + "/plcache.dat");
}

TEST(PatternCache, TheBuiltFileBelongsToTheShippedList) {
    UseShippedWordList();
    // The file size must be exactly header plus full records; the refusal test shows that a single
    // trailing byte would be rejected.
    const auto bytes = std::filesystem::file_size(std::string(KORVANE_CONTENT_DIR) + "/plcache.dat");
    EXPECT_EQ(bytes, static_cast<uintmax_t>(kPatternCacheHeaderSize) +
                         static_cast<uintmax_t>(kPatternCacheRecords) * kPatternCacheRecordSize);
    LoadPatternCacheFrom(TestList(), std::string(KORVANE_CONTENT_DIR) + "/plcache.dat");
    EXPECT_EQ(TestList().PatternCacheCount, kPatternCacheRecords);
    // The hash follows the words: another word in one place gives another hash.
    std::vector<std::string_view> words(TestList().Dictionary.begin(),
                                        TestList().Dictionary.begin() + TestList().DictionaryCount);
    // Changing the single word at index 500 must change the hash, so the hash depends on
    // individual words.
    EXPECT_EQ(WordListHash(words), TestList().Hash);
    words[500] = "zzzz";
    EXPECT_NE(WordListHash(words), TestList().Hash);
}

TEST(WordList, SmallHelpers) {
    // An empty string passes AllCharsAre, since it has no characters to fail the check.
    EXPECT_TRUE(AllCharsAre("", '?'));
    EXPECT_TRUE(AllCharsAre("???", '?'));
    EXPECT_FALSE(AllCharsAre("??a", '?'));
    UseShippedWordList();
    MarkUsed("zoo");
    // IsWordUsed needs an exact match: a different case or a shorter prefix is not used, and
    // resetting WordCount to 0 frees the word again.
    EXPECT_TRUE(IsWordUsed(TestCrossword(), "zoo"));
    EXPECT_FALSE(IsWordUsed(TestCrossword(), "Zoo"));
    EXPECT_FALSE(IsWordUsed(TestCrossword(), "zo"));
    TestCrossword().WordCount = 0;
    EXPECT_FALSE(IsWordUsed(TestCrossword(), "zoo"));
}
