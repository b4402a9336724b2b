// Writes meanings.dat: for every word of the list its part of speech and first senses, from WordNet first,
// GCIDE second, and for a derived form that neither holds the meaning of its certain base word. Prints how
// many words each source covered.
// Usage: meanings <wordnet dir> <gcide.dict.dz> <gcide.index> <words.txt> <meanings.dat>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "engine/meanings_file.h"
#include "word_meanings.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr
            << "usage: meanings <wordnet dir> <gcide.dict.dz> <gcide.index> <words.txt> <meanings.dat>\n";
        return 2;
    }
    try {
        const meanings::WordNet wordNet(argv[1]);
        const meanings::Gcide gcide(argv[2], argv[3]);
        const meanings::Dictionaries dictionaries(wordNet, gcide);
        std::ifstream list(argv[4]);
        if (!list) throw std::runtime_error(std::string("cannot read ") + argv[4]);
        std::vector<std::string> words;
        for (std::string word; std::getline(list, word);)
            if (!word.empty()) words.push_back(word);
        std::sort(words.begin(), words.end());
        std::vector<WordMeaning> entries;
        long counts[meanings::kCoverageKinds] = {};
        for (const std::string& word : words) {
            meanings::Coverage coverage = meanings::kNone;
            entries.push_back(dictionaries.Meaning(word, coverage));
            ++counts[coverage];
        }
        if (!base::WriteFileAtomically(argv[5], EncodeMeaningsFile(entries)))
            throw std::runtime_error(std::string("cannot write ") + argv[5]);
        const double total = static_cast<double>(words.size());
        const char* names[meanings::kCoverageKinds] = {"WordNet", "GCIDE", "base word", "none"};
        std::printf("meanings: %zu words", words.size());
        for (int kind = 0; kind < meanings::kCoverageKinds; ++kind)
            std::printf("; %s %ld (%.1f%%)", names[kind], counts[kind],
                        100.0 * static_cast<double>(counts[kind]) / total);
        std::printf("\n");
    } catch (const std::exception& error) {
        std::cerr << "meanings: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
