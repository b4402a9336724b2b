/*
 * Keeps the word list, crossword and random generator that the engine tests share, each a
 * function-local static made on its first call, and gives slow, direct scans of the dictionary to
 * check the engine's lookups against. UseShippedWordList has to run first: it fills the list and
 * empties the crossword's words, which Used reads to skip words already placed. Each Reference
 * scan draws a start from TestRandom inside one first letter's block, or over the whole list when
 * the pattern opens with '?'. It walks to the block's end and wraps to its start, so reseeding
 * TestRandom repeats the same start.
 */
#include "engine/engine_test_support.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "engine/game_math.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "engine/wordlist.h"

namespace engine_test {

WordListState& TestList() {
    // Made once, on the first call, and kept until the program ends; every caller gets the same
    // list.
    static const std::unique_ptr<WordListState> list = std::make_unique<WordListState>();
    return *list;
}

PuzzleModel& TestCrossword() {
    static PuzzleModel crossword;
    return crossword;
}

Random& TestRandom() {
    static Random random;
    return random;
}

WordPick TestPick() { return WordPick{TestList(), TestCrossword(), TestRandom()}; }

void UseSmallGridParameters(PuzzleModel& model) {
    model.GridColumns = 9;
    model.GridRows = 7;
    model.MinWordLength = 3;
    model.MaxWordLength = 9;
    // -1 lifts the limit on word count in each direction; word rows and word columns both start at
    // 0.
    model.MaxAcrossWords = model.MaxDownWords = -1;
    model.FirstAcrossRow = model.FirstDownColumn = 0;
}

namespace {

const std::string_view Word(int32_t i) { return TestList().Dictionary[i]; }
int32_t Count() { return TestList().DictionaryCount; }
// c must be a lowercase letter; the index where c's block of words begins, as LetterStart gives
// it.
int32_t Start(char c) { return TestList().LetterStart[c - 'a']; }
// The next letter's start, or the list size for 'z'.
int32_t NextStart(char c) { return c == 'z' ? Count() : TestList().LetterStart[c - 'a' + 1]; }

bool Used(std::string_view w) {
    // Words is read from 1 to WordCount; slot 0 is never checked.
    for (int i = 1; i <= TestCrossword().WordCount; ++i)
        if (TestCrossword().Words[i].Text == w) return true;
    return false;
}

// Scans r to e inclusive, then wraps to s through r - 1, and returns the first word ok accepts, or
// an empty string. With s = 10, e = 20 and r = 15 the order is 15..20, then 10..14.
template <class Ok>
std::string Scan(int32_t s, int32_t e, int32_t r, Ok ok) {
    for (int32_t i = r; i <= e; ++i)
        if (ok(Word(i))) return std::string(Word(i));
    for (int32_t i = s; i <= r - 1; ++i)
        if (ok(Word(i))) return std::string(Word(i));
    return {};
}

}  // namespace

void UseShippedWordList() {
    static bool loaded = false;
    // Loads on the first call, and again whenever the list's count no longer equals the fixed
    // figure.
    if (!loaded || TestList().DictionaryCount != 87654) {
        LoadWordList(TestList());
        LoadPatternCacheFrom(TestList(), std::string(KORVANE_CONTENT_DIR) + "/plcache.dat");
        loaded = true;
    }
    // Runs on every call, so Used sees no placed words at the start of each test.
    TestCrossword().WordCount = 0;
}

bool Like(std::string_view text, std::string_view pattern) {
    size_t t = 0;
    // t follows p, one text letter per pattern item, and a bracket set counts as one item. With
    // text "cat" and pattern "[bc]a?", the set takes 'c', p jumps to the ']' at 3, 'a' and '?'
    // take the rest, and t ends at 3, the text's size.
    for (size_t p = 0; p < pattern.size(); ++p, ++t) {
        // A text shorter than the pattern fails here.
        if (t >= text.size()) return false;
        if (pattern[p] == '[') {
            size_t close = pattern.find(']', p);
            if (pattern.substr(p + 1, close - p - 1).find(text[t]) == std::string_view::npos) return false;
            p = close;
        } else if (pattern[p] != '?' && pattern[p] != text[t]) {
            return false;
        }
    }
    // A text longer than the pattern fails here.
    return t == text.size();
}

std::string ReferenceWithPrefix(std::string_view prefix, int32_t minLen, int32_t maxLen) {
    int32_t s = Start(prefix[0]), e = NextStart(prefix[0]);
    // Random start inside the block: with s = 100, e = 149 and Next() giving 0.5, r = 100 +
    // Int(25.0).
    int32_t r = s + Int(TestRandom().Next() * (e - s + 1));
    return Scan(s, e, r, [&](std::string_view w) {
        int32_t len = static_cast<int32_t>(w.size());
        return len >= minLen && len <= maxLen && w.substr(0, prefix.size()) == prefix && !Used(w);
    });
}

std::string ReferenceMatching(std::string_view pattern) {
    auto ok = [&](std::string_view w) { return w.size() == pattern.size() && Like(w, pattern) && !Used(w); };
    // A leading '?' fixes no first letter, so the whole list is scanned from a random index.
    if (pattern[0] == '?') return Scan(0, Count() - 1, Int(TestRandom().Next() * Count()), ok);
    int32_t s = Start(pattern[0]), e = NextStart(pattern[0]);
    return Scan(s, e, s + Int(TestRandom().Next() * (e - s + 1)), ok);
}

std::string ReferenceMatchingPrefix(std::string_view pattern, int32_t minLen, int32_t maxLen, int32_t n) {
    auto ok = [&](std::string_view w) {
        int32_t len = static_cast<int32_t>(w.size());
        return len >= minLen && len <= maxLen && len >= n && Like(w.substr(0, n), pattern) && !Used(w);
    };
    if (pattern[0] == '?') return Scan(0, Count() - 1, Int(TestRandom().Next() * Count()), ok);
    // Past a leading '?', the pattern must open with a bracket set; pool takes that set's letters.
    std::string pool(pattern.substr(1, pattern.find(']') - 1));
    // Letters are drawn in random order without repeats, and each letter's block is scanned from
    // its own random start until one gives a word.
    while (!pool.empty()) {
        int pick = Int(TestRandom().Next() * static_cast<double>(pool.size()));
        char c = pool[pick];
        pool.erase(pool.begin() + pick);
        int32_t s = Start(c), e = c == 'z' ? Count() : NextStart(c) - 1;
        std::string w = Scan(s, e, s + Int(TestRandom().Next() * (e - s + 1)), ok);
        if (!w.empty()) return w;
    }
    return {};
}

std::string ReferenceNextLetterSet(std::string_view pattern, int32_t minLen, int32_t maxLen) {
    // The trailing '?' is dropped from the prefix, but asked keeps the full length. So for "ab?"
    // the prefix is "ab", asked is 3, and "abbey" adds 'e'.
    std::string_view p = pattern.ends_with('?') ? pattern.substr(0, pattern.size() - 1) : pattern;
    size_t asked = pattern.size();
    std::set<char> found;
    auto visit = [&](std::string_view w) {
        int32_t len = static_cast<int32_t>(w.size());
        if (len >= minLen && len <= maxLen && w.size() >= p.size() && Like(w.substr(0, p.size()), p) &&
            w.size() > asked)
            found.insert(w[asked]);
    };
    if (pattern[0] == '?') {
        // Stops once all 26 letters are found.
        for (int32_t i = 0; i < Count() && found.size() < 26; ++i) visit(Word(i));
    } else {
        // Walks from the letter's block start until a word with a later first letter appears.
        for (int32_t i = Start(pattern[0]); i < Count() && Word(i)[0] <= pattern[0]; ++i) visit(Word(i));
    }
    // The set keeps the letters sorted and without repeats.
    return std::string(found.begin(), found.end());
}

}  // namespace engine_test
