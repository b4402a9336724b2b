// Turns data/words.txt (one word a line) into the word-list resource: every word
// followed by '*', then three NUL bytes. Rejects anything the loader could not use. Also writes the
// list's hash (FNV-1a 64 over the words and their stars, 8 bytes little-endian), so the game does not
// compute it at every start.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/word_list_hash.h"

namespace {

bool Write(const char* path, const std::string& bytes) {
    std::FILE* f = std::fopen(path, "wb");
    bool written = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0) written = false;
    if (!written) std::cerr << "words_res: cannot write " << path << "\n";
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: words_res <words.txt> <words.res> <words.hash>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "words_res: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string out;
    std::string line;
    std::string previous;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        bool ok = line.size() >= 2 && line.size() <= 12 && (previous.empty() || previous < line);
        for (char c : line) ok = ok && c >= 'a' && c <= 'z';
        if (!ok) {
            std::cerr << argv[1] << ":" << lineNo << ": not a word in order: '" << line << "'\n";
            return 1;
        }
        out += line;
        out += '*';
        previous = line;
    }
    uint64_t hash = Fnv1a64(out);
    std::string hashBytes;
    for (int i = 0; i < 8; ++i, hash >>= 8) hashBytes += static_cast<char>(hash & 0xFF);
    out.append(3, '\0');
    return Write(argv[2], out) && Write(argv[3], hashBytes) ? 0 : 1;
}
