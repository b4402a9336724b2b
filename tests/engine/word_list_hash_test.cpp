// The embedded word list's hash is made at build time; the pattern cache is matched against it, so it
// must be the hash of the words the game actually loads.
#include <gtest/gtest.h>

#include "engine/engine_test_support.h"
#include "engine/wordlist.h"

TEST(WordListHash, BuiltWithTheListEqualsTheHashOfTheLoadedWords) {
    LoadWordList(engine_test::TestList());
    ASSERT_GT(engine_test::TestList().DictionaryCount, 80000);
    const uint64_t built = engine_test::TestList().Hash;
    EXPECT_EQ(built, WordListHash(std::span(engine_test::TestList().Dictionary.data(),
                                            static_cast<size_t>(engine_test::TestList().DictionaryCount))));
    const unsigned char other[] = "ab*cd*";
    LoadWordListFrom(engine_test::TestList(), {other, sizeof other - 1});
    EXPECT_NE(engine_test::TestList().Hash, built);
    LoadWordList(engine_test::TestList());
}
