// Builds plcache.dat: runs the generator unpaced over many seeds and typical level parameters, counts the
// letter-set requests it makes, and stores the most frequent ones with their answers found by scanning,
// behind a header that names the word list they came from.
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/atomic_file.h"
#include "engine/generator.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "engine/wordlist.h"

namespace {

using Request = std::tuple<std::string, int32_t, int32_t>;  // pattern without its "?", min, max
std::map<Request, long> Counts;

void Count(std::string_view pattern, int32_t minLen, int32_t maxLen) {
    // Only patterns ending in "?" can be answered from the cache.
    if (!pattern.ends_with('?') || pattern.size() > 12) return;
    ++Counts[{std::string(pattern.substr(0, pattern.size() - 1)), minLen, maxLen}];
}

struct Shape {
    int columns, rows, minLen, maxLen, seeds;
};

// A spread of the grids a 100-level curve and single games use: small grids with short words early,
// large grids with long words later, and the single game's square defaults.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    for (int size = 3; size <= 15; ++size) {
        int top = std::min(size, 12);
        for (int minLen : {2, 3, 4}) {
            if (minLen > top) continue;
            for (int maxLen : {std::min(minLen + 3, top), std::min(minLen + 5, top), top}) {
                shapes.push_back({size, size, minLen, maxLen, size >= 9 ? 24 : 8});
            }
        }
        if (size >= 6) shapes.push_back({size, size - 2, 3, top, 12});
        if (size >= 6) shapes.push_back({size - 2, size, 3, top, 12});
    }
    for (int size = 10; size <= 15; ++size) shapes.push_back({size, size, 5, 12, 12});
    return shapes;
}

void WriteField(std::string& out, std::string_view text, size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    out += field;
}

void WriteInt(std::string& out, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: plcache <plcache.dat>\n";
        return 2;
    }
    const auto list = std::make_unique<WordListState>();
    LoadWordList(*list);
    GeneratorShow watch;
    watch.LetterSetAsked = Count;

    uint64_t seed = 1;
    for (const Shape& shape : Shapes()) {
        for (int i = 0; i < shape.seeds; ++i, ++seed) {
            Random random(seed);
            PuzzleModel model;
            model.GridColumns = shape.columns;
            model.GridRows = shape.rows;
            model.MinWordLength = shape.minLen;
            model.MaxWordLength = shape.maxLen;
            model.MaxAcrossWords = -1;
            model.MaxDownWords = -1;
            model.FirstAcrossRow = static_cast<int32_t>(seed % 2);
            model.FirstDownColumn = static_cast<int32_t>((seed / 2) % 2);
            GenerateCrossword(model, *list, random, watch);
        }
    }

    std::vector<std::pair<Request, long>> ranked(Counts.begin(), Counts.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (ranked.size() > static_cast<size_t>(kPatternCacheRecords)) ranked.resize(kPatternCacheRecords);

    std::string out = PatternCacheHeader(static_cast<int32_t>(ranked.size()), list->Hash);
    for (const auto& [request, count] : ranked) {
        const auto& [prefix, minLen, maxLen] = request;
        std::string letters = LetterMaskText(ScanNextLetterMask(*list, prefix + "?", minLen, maxLen));
        WriteField(out, prefix, 12);
        WriteInt(out, minLen);
        WriteInt(out, maxLen);
        WriteField(out, letters, 29);
    }
    if (!base::WriteFileAtomically(argv[1], out)) {
        std::cerr << "plcache: cannot write " << argv[1] << "\n";
        return 1;
    }
    std::cout << "plcache: " << ranked.size() << " of " << Counts.size() << " requests written\n";
    if (ranked.size() < static_cast<size_t>(kPatternCacheRecords))
        std::cerr << "plcache: warning: fewer distinct requests than records\n";
    return 0;
}
