// The embedded word list's hash is made at build time; the pattern cache is matched against it, so it
// must be the hash of the words the game actually loads.
#include <gtest/gtest.h>

#include "engine/wordlist.h"

TEST(WordListHash, BuiltWithTheListEqualsTheHashOfTheLoadedWords) {
    LoadWordList();
    ASSERT_GT(WordList.DictionaryCount, 80000);
    const uint64_t built = WordList.Hash;
    EXPECT_EQ(built, WordListHash(std::span(WordList.Dictionary.data(),
                                            static_cast<size_t>(WordList.DictionaryCount))));
    const unsigned char other[] = "ab*cd*";
    LoadWordListFrom({other, sizeof other - 1});
    EXPECT_NE(WordList.Hash, built);
    LoadWordList();
}
