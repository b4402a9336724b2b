// Word lookups: random unused words by prefix, by pattern and by bracketed letter sets, and the set of
// letters that may continue a column. Each scan starts at a random index and wraps around, so the same
// random numbers always give the same word.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/game_math.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "engine/wordlist.h"

namespace {

// A pattern with more positions than this compiles as invalid.
constexpr int kMaxPositions = 32;
// '?' sets every bit, including kOtherChar, so it accepts any character, even a non-letter.
constexpr uint32_t kAnyChar = 0xFFFFFFFFu;
constexpr uint32_t kOtherChar = 1u << 31;  // a character that is not a..z

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

// A non-letter maps to bit 31. Literal and bracketed masks strip that bit, so only '?' accepts a
// non-letter.
uint32_t CharBit(char c) { return (c >= 'a' && c <= 'z') ? 1u << (c - 'a') : kOtherChar; }

// A pattern as one set of allowed characters per position.
struct CompiledPattern {
    std::array<uint32_t, kMaxPositions> Masks{};
    int Count = 0;
    bool Valid = true;
    std::array<char, kMaxPositions> Pool{};  // letters of the first bracketed set, as written
    int PoolSize = 0;

    // Only the first n characters are checked, so a longer word passes. Callers that need an exact
    // length test the size themselves.
    bool Matches(std::string_view word, int n) const {
        if (static_cast<int>(word.size()) < n) return false;
        for (int i = 0; i < n; ++i)
            if (!(Masks[i] & CharBit(word[i]))) return false;
        return true;
    }
};

CompiledPattern Compile(std::string_view pattern, bool brackets) {
    CompiledPattern p;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (p.Count == kMaxPositions) {
            p.Valid = false;  // longer than any word
            break;
        }
        char c = pattern[i];
        uint32_t mask;
        if (c == '?') {
            mask = kAnyChar;
        } else if (c == '[' && brackets) {
            size_t close = pattern.find(']', i + 1);
            if (close == std::string_view::npos) {
                p.Valid = false;
                break;
            }
            mask = 0;
            for (size_t j = i + 1; j < close; ++j) {
                mask |= CharBit(pattern[j]) & ~kOtherChar;
                // Pool keeps the first position's set as written, non-letters included, for
                // RandomWordMatchingPrefix to draw from.
                if (p.Count == 0 && p.PoolSize < kMaxPositions) p.Pool[p.PoolSize++] = pattern[j];
            }
            // Jumping to ']' lets the loop's ++i step past the set, so the whole set counts as one
            // position.
            i = close;
        } else {
            mask = CharBit(c) & ~kOtherChar;
        }
        p.Masks[p.Count++] = mask;
    }
    return p;
}

int32_t BucketStart(const WordListState& list, char letter) { return list.LetterStart[letter - 'a']; }
int32_t NextLetterStart(const WordListState& list, char letter) {
    // The 'z' bucket runs to the end of the list.
    return letter == 'z' ? list.DictionaryCount : list.LetterStart[letter - 'a' + 1];
}

// Scans R..E, then S..R-1, and returns the first word that qualifies.
template <class Qualifies>
std::string_view ScanWrapped(const WordListState& list, int32_t s, int32_t e, int32_t r,
                             Qualifies qualifies) {
    // e is capped at the last slot, which is the empty entry after the words.
    s = std::max(s, 0);
    e = std::min(e, kDictionaryCapacity - 1);
    // Example: s = 10, e = 20, r = 15 visits 15..20, then 10..14. Each index is tried once while s
    // ≤ r ≤ e.
    for (int32_t i = std::max(r, 0); i <= e; ++i)
        if (qualifies(list.Dictionary[i])) return list.Dictionary[i];
    for (int32_t i = s; i < std::min(r, e + 1); ++i)
        if (qualifies(list.Dictionary[i])) return list.Dictionary[i];
    return {};
}

// The words of one length group, in list order.
std::span<const int32_t> LengthGroup(const WordListState& list, int length) {
    // Negative lengths clamp to group 0, and lengths of 13 or more to the shared last group.
    int g = std::clamp(length, 0, kLengthGroups - 1);
    const auto& start = list.LengthGroupStart;
    return {list.ByLength.data() + start[g], static_cast<size_t>(start[g + 1] - start[g])};
}

// The words of one length with one second letter, in list order.
std::span<const int32_t> SecondLetterGroup(const WordListState& list, int length, char second) {
    // second must be a..z. Candidates only calls this for a literal letter.
    int g = std::clamp(length, 0, kLengthGroups - 1) * 27 + (second - 'a');
    const auto& start = list.SecondGroupStart;
    return {list.ByLengthAndSecond.data() + start[g], static_cast<size_t>(start[g + 1] - start[g])};
}

// The smallest group that holds every word of this length matching the pattern.
std::span<const int32_t> Candidates(const WordListState& list, int length, std::string_view pattern) {
    if (pattern.size() >= 2 && IsLetter(pattern[1]) && pattern[0] != '[')
        return SecondLetterGroup(list, length, pattern[1]);
    return LengthGroup(list, length);
}

// As ScanWrapped, over those words of S..E that are in the group.
template <class Qualifies>
std::string_view ScanWrappedIn(const WordListState& list, std::span<const int32_t> group, int32_t s,
                               int32_t e, int32_t r, Qualifies qualifies) {
    // Groups hold ascending indexes, so lower_bound finds the first index at or after the given
    // one.
    auto from = [&](int32_t index) { return std::lower_bound(group.begin(), group.end(), index); };
    for (auto it = from(r); it != group.end() && *it <= e; ++it)
        if (qualifies(list.Dictionary[*it])) return list.Dictionary[*it];
    // The second pass stops before r, so no index is tried twice.
    for (auto it = from(s); it != group.end() && *it < r && *it <= e; ++it)
        if (qualifies(list.Dictionary[*it])) return list.Dictionary[*it];
    return {};
}

// Random start within S..E, both inclusive.
int32_t RandomStart(Random& draw, int32_t s, int32_t e) { return s + Int(draw.Next() * (e - s + 1)); }

bool InRange(std::string_view word, int32_t minLen, int32_t maxLen) {
    int32_t len = static_cast<int32_t>(word.size());
    return len >= minLen && len <= maxLen;
}

}  // namespace

bool IsWordUsed(const PuzzleModel& crossword, std::string_view word) {
    // Words are 1-based, and the count is capped at kMaxWords.
    int32_t count = std::min(crossword.WordCount, kMaxWords);
    for (int32_t i = 1; i <= count; ++i)
        if (crossword.Words[i].Text == word) return true;
    return false;
}

bool AllCharsAre(std::string_view text, char c) {
    return std::all_of(text.begin(), text.end(), [c](char x) { return x == c; });
}

std::string_view RandomWordWithPrefix(const WordPick& pick, std::string_view prefix, int32_t minLen,
                                      int32_t maxLen) {
    // The first character must be a letter to pick a bucket; otherwise the result is an empty
    // view.
    if (prefix.empty() || !IsLetter(prefix[0])) return {};
    int32_t s = BucketStart(pick.List, prefix[0]);
    int32_t e = NextLetterStart(pick.List, prefix[0]);
    return ScanWrapped(pick.List, s, e, RandomStart(pick.Draw, s, e), [&](std::string_view w) {
        return InRange(w, minLen, maxLen) && w.starts_with(prefix) && !IsWordUsed(pick.Crossword, w);
    });
}

std::string_view RandomWordMatching(const WordPick& pick, std::string_view pattern) {
    const WordListState& list = pick.List;
    CompiledPattern p = Compile(pattern, true);
    if (pattern.empty() || !p.Valid) return {};
    auto qualifies = [&](std::string_view w) {
        // An exact length is needed because Matches alone accepts longer words.
        return static_cast<int>(w.size()) == p.Count && p.Matches(w, p.Count) &&
               !IsWordUsed(pick.Crossword, w);
    };
    // Only words of the pattern's length can qualify.
    std::span<const int32_t> group = Candidates(list, p.Count, pattern);
    // A leading '?' scans the whole list from a random index, narrowed to the length group.
    if (pattern[0] == '?') {
        int32_t r = Int(pick.Draw.Next() * list.DictionaryCount);
        return ScanWrappedIn(list, group, 0, list.DictionaryCount - 1, r, qualifies);
    }
    // A pattern that opens with '[' or another non-letter gives an empty view here.
    if (!IsLetter(pattern[0])) return {};
    int32_t s = BucketStart(list, pattern[0]);
    int32_t e = NextLetterStart(list, pattern[0]);
    return ScanWrappedIn(list, group, s, e, RandomStart(pick.Draw, s, e), qualifies);
}

std::string_view RandomWordMatchingPrefix(const WordPick& pick, std::string_view pattern, int32_t minLen,
                                          int32_t maxLen, int32_t positions) {
    const WordListState& list = pick.List;
    CompiledPattern p = Compile(pattern, true);
    if (pattern.empty() || !p.Valid) return {};
    // The word's first n letters must match the whole pattern.
    bool possible = p.Count == positions;
    auto qualifies = [&](std::string_view w) {
        return possible && InRange(w, minLen, maxLen) && p.Matches(w, positions) &&
               !IsWordUsed(pick.Crossword, w);
    };
    if (pattern[0] == '?') {
        int32_t r = Int(pick.Draw.Next() * list.DictionaryCount);
        return ScanWrapped(list, 0, list.DictionaryCount - 1, r, qualifies);
    }
    // A plain first letter is a pool of one.
    std::array<char, kMaxPositions> pool = p.Pool;
    int poolSize = p.PoolSize;
    if (pattern[0] != '[') {
        pool[0] = pattern[0];
        poolSize = 1;
    }
    while (poolSize > 0) {
        // min guards against a draw that would land on poolSize.
        int chosen = std::min(Int(pick.Draw.Next() * poolSize), poolSize - 1);
        char letter = pool[chosen];
        // The chosen character is shifted out, so this call does not draw it again.
        std::copy(pool.begin() + chosen + 1, pool.begin() + poolSize, pool.begin() + chosen);
        --poolSize;
        // A non-letter in the set is dropped without a scan.
        if (!IsLetter(letter)) continue;
        int32_t s = BucketStart(list, letter);
        int32_t e = letter == 'z' ? list.DictionaryCount : NextLetterStart(list, letter) - 1;
        std::string_view w = ScanWrapped(list, s, e, RandomStart(pick.Draw, s, e), qualifies);
        if (!w.empty()) return w;
    }
    return {};
}

uint32_t ScanNextLetterMask(const WordListState& list, std::string_view pattern, int32_t minLen,
                            int32_t maxLen) {
    if (pattern.empty()) return 0;
    // The trailing '?' is cut off. Example: "ab?" compiles "ab", asked is 3, and a word "abcd"
    // adds 'd', its character at index 3.
    std::string_view prefix = pattern.ends_with('?') ? pattern.substr(0, pattern.size() - 1) : pattern;
    CompiledPattern p = Compile(prefix, false);
    if (!p.Valid) return 0;
    const size_t asked = pattern.size();  // the letter after the pattern
    uint32_t found = 0;
    auto contribute = [&](std::string_view w) {
        // The word must reach index asked, lie within the length range and match the prefix.
        if (w.size() > asked && InRange(w, minLen, maxLen) && p.Matches(w, p.Count))
            found |= CharBit(w[asked]) & ~kOtherChar;
    };
    // The answer is a set, so the words may be visited length by length.
    int lowest = std::max(static_cast<int>(asked) + 1, minLen);
    int highest = std::min(maxLen, kLengthGroups - 1);
    if (pattern[0] == '?') {
        // Scanning stops once all 26 letters are found, since more words cannot add any.
        for (int len = lowest; len <= highest && found != kAllLetters; ++len)
            for (int32_t i : Candidates(list, len, prefix)) {
                contribute(list.Dictionary[i]);
                if (found == kAllLetters) break;
            }
    } else if (IsLetter(pattern[0])) {
        int32_t s = BucketStart(list, pattern[0]);
        // BucketEnd is the first index whose initial comes later, so the scan stays within this
        // initial.
        int32_t e = list.BucketEnd[pattern[0] - 'a'];
        for (int len = lowest; len <= highest && found != kAllLetters; ++len) {
            std::span<const int32_t> group = Candidates(list, len, prefix);
            // lower_bound jumps straight to the bucket inside the ascending group.
            for (auto it = std::lower_bound(group.begin(), group.end(), s); it != group.end() && *it < e;
                 ++it)
                contribute(list.Dictionary[*it]);
        }
    }
    return found;
}

namespace {

// The cached answer for the pattern, or nullptr. Entries are keyed by the pattern without its trailing
// "?", which names the asked position only when that "?" is there; other patterns are scanned.
const PatternCacheEntry* FindInCache(const WordListState& list, std::string_view pattern, int32_t minLen,
                                     int32_t maxLen) {
    // Only a pattern ending in '?' is looked up, and only when the cache holds entries.
    if (!pattern.ends_with('?') || list.PatternCacheCount == 0) return nullptr;
    std::string_view key = pattern.substr(0, pattern.size() - 1);
    auto first = list.PatternCacheOrder.begin();
    auto last = first + list.PatternCacheCount;
    // PatternCacheOrder is sorted by pattern, so binary search finds the first entry with this
    // key.
    auto it = std::lower_bound(first, last, key, [&list](int16_t index, std::string_view k) {
        return std::string_view(list.PatternCache[index].Pattern) < k;
    });
    for (; it != last && list.PatternCache[*it].Pattern == key; ++it) {
        const PatternCacheEntry& entry = list.PatternCache[*it];
        // The entry's range lies inside the asked range and already holds all 26 letters, so the
        // wider asked range cannot give a different set.
        if (entry.MinLength >= minLen && entry.MaxLength <= maxLen && entry.LetterMask == kAllLetters)
            return &entry;
        // Otherwise only an exact range match is used.
        if (entry.MinLength == minLen && entry.MaxLength == maxLen) return &entry;
    }
    return nullptr;
}

}  // namespace

uint32_t NextLetterMask(const WordListState& list, std::string_view pattern, int32_t minLen, int32_t maxLen) {
    // On a miss the words are scanned, which gives the same set.
    if (const PatternCacheEntry* entry = FindInCache(list, pattern, minLen, maxLen)) return entry->LetterMask;
    return ScanNextLetterMask(list, pattern, minLen, maxLen);
}

std::string NextLetterSet(const WordListState& list, std::string_view pattern, int32_t minLen,
                          int32_t maxLen) {
    // The cached letters are ascending, as LetterMaskText builds them.
    if (const PatternCacheEntry* entry = FindInCache(list, pattern, minLen, maxLen)) return entry->Letters;
    return LetterMaskText(ScanNextLetterMask(list, pattern, minLen, maxLen));
}

std::string LetterMaskText(uint32_t mask) {
    std::string text;
    // Letters come out in a..z order, one for each set bit.
    for (int i = 0; i < 26; ++i)
        if (mask & (1u << i)) text += static_cast<char>('a' + i);
    return text;
}
