#pragma once
// The built-in word list, its per-letter index, the pattern cache and the word lookups the crossword
// generator asks. Words are views into the embedded resource, which lives for the whole run. A loaded list
// is only read, so any number of threads may look words up in it at once.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

constexpr int32_t kDictionaryCapacity = 87655;  // 87,654 words and one empty entry after them
constexpr int32_t kPatternCacheRecords = 3408;
constexpr int32_t kPatternCacheRecordSize = 49;
// plcache.dat begins with "KVPC", the format version, the record count and the hash of the word list the
// answers were found in (all little-endian); a file that does not match the loaded list is not used.
constexpr int32_t kPatternCacheHeaderSize = 20;
constexpr uint32_t kPatternCacheVersion = 1;
constexpr uint32_t kAllLetters = (1u << 26) - 1;
constexpr int kLengthGroups = 14;

struct PatternCacheEntry {
    std::string Pattern;  // column pattern without its trailing "?"
    int32_t MinLength = 0;
    int32_t MaxLength = 0;
    std::string Letters;  // the answer, ascending
    uint32_t LetterMask = 0;
};

struct WordListState {
    std::array<std::string_view, kDictionaryCapacity> Dictionary{};
    int32_t DictionaryCount = 0;
    uint64_t Hash = 0;  // WordListHash of the loaded words
    std::array<int32_t, 26> LetterStart{};
    std::array<PatternCacheEntry, kPatternCacheRecords + 1> PatternCache{};  // 1..PatternCacheCount
    int32_t PatternCacheCount = 0;
    // Cache indexes ordered by pattern, then by index, for the lookup.
    std::array<int16_t, kPatternCacheRecords> PatternCacheOrder{};
    // Word indexes grouped by length (13 stands for 13 or more), ascending within a group, so that scans
    // skip words of the wrong length and still meet the others in list order.
    std::array<int32_t, kDictionaryCapacity> ByLength{};
    std::array<int32_t, kLengthGroups + 1> LengthGroupStart{};
    // The same, each length split by second letter (26 for none or not a letter).
    std::array<int32_t, kDictionaryCapacity> ByLengthAndSecond{};
    std::array<int32_t, kLengthGroups * 27 + 1> SecondGroupStart{};
    // Per initial letter: the first index after LetterStart whose word has a later initial.
    std::array<int32_t, 26> BucketEnd{};
};
// The initial-letter boundaries of the shipped list.
extern const std::array<int32_t, 26> kLetterStart;

// Loading, into a list its owner keeps (it is large: keep it on the heap). The span must outlive the list's
// use (the embedded resource does).
void LoadWordList(WordListState& list);
// knownHash: the list's WordListHash when it is known already (the embedded list's is made at build time).
void LoadWordListFrom(WordListState& list, std::span<const unsigned char> resource,
                      std::optional<uint64_t> knownHash = {});
void LoadPatternCache(WordListState& list);  // plcache.dat in the program's data folder
void LoadPatternCacheFrom(WordListState& list, const std::filesystem::path& file);  // refused: an empty cache
// FNV-1a 64 over the words, each followed by '*', as the game and tools/plcache load them.
uint64_t WordListHash(std::span<const std::string_view> words);
std::string PatternCacheHeader(int32_t records, uint64_t wordListHash);

struct PuzzleModel;
class Random;

// What a random pick reads and draws from: the list, the crossword being built (its words are never picked
// twice) and the generator. One per run, so runs on other threads share only the read-only list.
struct WordPick {
    const WordListState& List;
    const PuzzleModel& Crossword;
    Random& Draw;
};

// Lookups. Every random pick skips the words already in the crossword.
bool IsWordUsed(const PuzzleModel& crossword, std::string_view word);
std::string_view RandomWordWithPrefix(const WordPick& pick, std::string_view prefix, int32_t minLen,
                                      int32_t maxLen);
std::string_view RandomWordMatching(const WordPick& pick, std::string_view pattern);
std::string_view RandomWordMatchingPrefix(const WordPick& pick, std::string_view pattern, int32_t minLen,
                                          int32_t maxLen, int32_t positions);
std::string NextLetterSet(const WordListState& list, std::string_view pattern, int32_t minLen,
                          int32_t maxLen);
bool AllCharsAre(std::string_view text, char c);

// The same answers as sets of letters (bit 0 = "a"), without building strings.
uint32_t NextLetterMask(const WordListState& list, std::string_view pattern, int32_t minLen, int32_t maxLen);
uint32_t ScanNextLetterMask(const WordListState& list, std::string_view pattern, int32_t minLen,
                            int32_t maxLen);  // no cache
std::string LetterMaskText(uint32_t mask);
