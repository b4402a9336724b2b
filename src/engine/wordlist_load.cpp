// Loading the word list from the embedded resource and the pattern cache from plcache.dat.
#include <algorithm>
#include <cstring>
#include <vector>

#include "base/little_endian.h"
#include "base/paths.h"
#include "base/read_file.h"
#include "engine/loading_status.h"
#include "engine/text_trim.h"
#include "engine/word_list_hash.h"
#include "engine/wordlist.h"

extern "C" const unsigned char word_list_data[];
extern "C" const unsigned long long word_list_size;
// WordListHash of the embedded list, computed when it was built (8 bytes, little-endian).
extern "C" const unsigned char word_list_hash_data[];

const std::array<int32_t, 26> kLetterStart = {0,     5502,  11191, 20296, 26291, 30462, 34953, 38162, 41534,
                                              45122, 45960, 46750, 49558, 53677, 55144, 57183, 63336, 63704,
                                              68537, 77678, 81628, 83781, 84960, 87153, 87185, 87455};

namespace {

// Counting sorts of the word indexes: stable, so each group keeps list order.
template <size_t Groups, class Key>
void GroupIndexes(const WordListState& list, std::array<int32_t, kDictionaryCapacity>& out,
                  std::array<int32_t, Groups + 1>& start, Key key) {
    // Group g's count goes into start[g + 1]. After the prefix sums below, start[g] is then the
    // first output slot of group g, and start[Groups] equals DictionaryCount.
    start.fill(0);
    for (int32_t i = 0; i < list.DictionaryCount; ++i) ++start[key(i) + 1];
    // Example with Groups = 2 and keys 0, 1, 0: the counts give start = {0, 2, 1}, and the prefix
    // sums turn it into {0, 2, 3}. Group 0 then fills out[0..1] and group 1 fills out[2].
    for (size_t g = 0; g < Groups; ++g) start[g + 1] += start[g];
    std::array<int32_t, Groups> next{};
    // next is a write cursor for each group. It is a copy, so start keeps the group boundaries the
    // lookups read.
    std::copy(start.begin(), start.end() - 1, next.begin());
    // Indexes are visited in ascending order, so within each group the output stays ascending; the
    // sort is stable.
    for (int32_t i = 0; i < list.DictionaryCount; ++i) out[next[key(i)]++] = i;
}

// Lengths 13 and above share the last group. An empty word has key 0.
int LengthKey(std::string_view word) { return std::min(static_cast<int>(word.size()), kLengthGroups - 1); }

int SecondKey(std::string_view word) {
    // Each length has 27 slots: a..z take 0..25, and 26 takes words shorter than two characters or
    // with a non-letter second character. Example: "cat" gets 3 * 27 + 0 = 81.
    int second = (word.size() >= 2 && word[1] >= 'a' && word[1] <= 'z') ? word[1] - 'a' : 26;
    return LengthKey(word) * 27 + second;
}

void GroupByLength(WordListState& list) {
    // Both indexes read Dictionary and DictionaryCount, so they must be built after the words are
    // loaded.
    GroupIndexes<kLengthGroups>(list, list.ByLength, list.LengthGroupStart,
                                [&list](int32_t i) { return LengthKey(list.Dictionary[i]); });
    GroupIndexes<kLengthGroups * 27>(list, list.ByLengthAndSecond, list.SecondGroupStart,
                                     [&list](int32_t i) { return SecondKey(list.Dictionary[i]); });
}

void FindBucketEnds(WordListState& list) {
    for (int letter = 0; letter < 26; ++letter) {
        // The search starts at the table boundary, clamped to the count so that a shorter list is
        // not read past its end. It moves forward over empty words and words whose initial is not
        // later than this letter.
        int32_t e = std::min(list.LetterStart[letter], list.DictionaryCount);
        while (e < list.DictionaryCount &&
               !(!list.Dictionary[e].empty() && list.Dictionary[e][0] > 'a' + letter))
            ++e;
        // When no later initial follows, the end is DictionaryCount.
        list.BucketEnd[letter] = e;
    }
}

}  // namespace

void LoadWordList(WordListState& list) {
    // The low 32 bits are stored first, then the high 32.
    const uint64_t hash = base::ReadLe32(word_list_hash_data) |
                          static_cast<uint64_t>(base::ReadLe32(word_list_hash_data + 4)) << 32;
    LoadWordListFrom(list, {word_list_data, static_cast<size_t>(word_list_size)}, hash);
}

void LoadWordListFrom(WordListState& list, std::span<const unsigned char> resource,
                      std::optional<uint64_t> knownHash) {
    Update_Loading_Game_Status(false);
    // Clearing leaves every entry past the new count an empty view, including entries left over
    // from an earlier load.
    list.Dictionary.fill({});
    const char* text = reinterpret_cast<const char*>(resource.data());
    const char* end = text + resource.size();
    int32_t count = 0;
    const char* start = text;
    // Each word ends at its '*'; whatever follows the last one (the NUL padding) is not a word.
    while (start < end && count < kDictionaryCapacity - 1) {
        // The search is limited to the bytes that remain. Bytes after the last '*' never become a
        // word.
        const void* star = std::memchr(start, '*', static_cast<size_t>(end - start));
        if (!star) break;
        const char* stop = static_cast<const char*>(star);
        // The view points into the resource and copies nothing, so the resource must outlive the
        // list.
        list.Dictionary[count] = std::string_view(start, static_cast<size_t>(stop - start));
        // After word index 10,000, 20,000 and so on.
        if (count > 0 && count % 10000 == 0) Update_Loading_Game_Status(false);
        ++count;
        start = stop + 1;
    }
    list.DictionaryCount = count;
    // A known hash skips rehashing every word.
    list.Hash =
        knownHash ? *knownHash : WordListHash(std::span(list.Dictionary.data(), static_cast<size_t>(count)));
    // The boundaries always come from the shipped table, not from the loaded words. FindBucketEnds
    // then scans forward from them.
    list.LetterStart = kLetterStart;
    GroupByLength(list);
    FindBucketEnds(list);
}

namespace {

std::string TrimmedField(const unsigned char* p, size_t size) {
    return Trim(std::string_view(reinterpret_cast<const char*>(p), size));
}

int32_t LittleEndian32(const unsigned char* p) { return static_cast<int32_t>(base::ReadLe32(p)); }

constexpr char kPatternCacheMagic[4] = {'K', 'V', 'P', 'C'};

// The record count of a cache file that belongs to the loaded word list and holds exactly its records;
// -1 for any other file.
int32_t HeaderRecordCount(const std::string& bytes, uint64_t wordListHash) {
    // Short input is refused before any header field is read.
    if (bytes.size() < static_cast<size_t>(kPatternCacheHeaderSize)) return -1;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // The hash sits in bytes 12..19, low half first. The record count sits in bytes 8..11.
    const uint64_t hash = base::ReadLe32(p + 12) | static_cast<uint64_t>(base::ReadLe32(p + 16)) << 32;
    const uint32_t records = base::ReadLe32(p + 8);
    // The size must match exactly, so a file that is truncated or has extra bytes is refused. For
    // a full cache that is 20 + 3408 * 49 = 167,012 bytes.
    if (std::memcmp(p, kPatternCacheMagic, 4) != 0 || base::ReadLe32(p + 4) != kPatternCacheVersion ||
        hash != wordListHash || records > static_cast<uint32_t>(kPatternCacheRecords) ||
        bytes.size() != kPatternCacheHeaderSize + size_t{records} * kPatternCacheRecordSize)
        return -1;
    return static_cast<int32_t>(records);
}

uint32_t MaskOf(std::string_view letters) {
    uint32_t mask = 0;
    for (char c : letters)
        if (c >= 'a' && c <= 'z') mask |= 1u << (c - 'a');
    return mask;
}

}  // namespace

uint64_t WordListHash(std::span<const std::string_view> words) {
    uint64_t hash = kFnvOffsetBasis;
    // Each word is folded in followed by '*', so {"ab", "c"} hashes as "ab*c*" and {"a", "bc"} as
    // "a*bc*", which keeps the two lists apart.
    for (std::string_view word : words) hash = Fnv1a64("*", Fnv1a64(word, hash));
    return hash;
}

std::string PatternCacheHeader(int32_t records, uint64_t wordListHash) {
    // The layout is the one HeaderRecordCount checks: magic, version, count, hash low, hash high.
    std::string header(kPatternCacheHeaderSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(header.data());
    std::memcpy(out, kPatternCacheMagic, 4);
    base::WriteLe32(out + 4, kPatternCacheVersion);
    base::WriteLe32(out + 8, static_cast<uint32_t>(records));
    base::WriteLe32(out + 12, static_cast<uint32_t>(wordListHash & 0xFFFFFFFFu));
    base::WriteLe32(out + 16, static_cast<uint32_t>(wordListHash >> 32));
    return header;
}

void LoadPatternCache(WordListState& list) {
    LoadPatternCacheFrom(list, base::ProgramDataDir() / "plcache.dat");
}

// A missing or refused file leaves the cache empty: the lookups then scan, with the same answers.
void LoadPatternCacheFrom(WordListState& list, const std::filesystem::path& file) {
    // The count is reset first, so every early return leaves an empty cache.
    list.PatternCacheCount = 0;
    const std::size_t maxBytes =
        kPatternCacheHeaderSize + static_cast<size_t>(kPatternCacheRecords) * kPatternCacheRecordSize;
    // maxBytes is the largest valid file size. An unreadable file becomes an empty string, which
    // HeaderRecordCount refuses.
    const std::string bytes = base::ReadWholeFile(file, maxBytes).value_or(std::string{});
    const int32_t records = HeaderRecordCount(bytes, list.Hash);
    if (records < 0) return;
    // Entries are 1-based, and slot 0 is left untouched.
    for (int32_t i = 1; i <= records; ++i) {
        const auto* rec = reinterpret_cast<const unsigned char*>(bytes.data()) + kPatternCacheHeaderSize +
                          static_cast<size_t>(i - 1) * kPatternCacheRecordSize;
        PatternCacheEntry& entry = list.PatternCache[i];
        // A 49-byte record holds a 12-byte pattern, then minimum and maximum lengths at offsets 12
        // and 16, then 29 bytes of letters at offset 20.
        entry.Pattern = TrimmedField(rec, 12);
        entry.MinLength = LittleEndian32(rec + 12);
        entry.MaxLength = LittleEndian32(rec + 16);
        entry.Letters = TrimmedField(rec + 20, 29);
        // The mask is built once here, so mask lookups never parse the letters.
        entry.LetterMask = MaskOf(entry.Letters);
        if (i % 500 == 0) Update_Loading_Game_Status(false);
    }
    list.PatternCacheCount = records;
    auto& order = list.PatternCacheOrder;
    // int16_t holds these indexes because records never exceeds 3408.
    for (int32_t i = 0; i < records; ++i) order[i] = static_cast<int16_t>(i + 1);
    // FindInCache runs lower_bound over this order. The stable sort keeps entries with equal
    // patterns in index order, which is the order FindInCache walks them.
    std::stable_sort(order.begin(), order.begin() + records, [&list](int16_t a, int16_t b) {
        return list.PatternCache[a].Pattern < list.PatternCache[b].Pattern;
    });
}
