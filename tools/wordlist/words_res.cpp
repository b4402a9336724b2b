// Turns data/words.txt (one word a line) into the word-list resource: every word
// followed by '*', then three NUL bytes. Rejects anything the loader could not use.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: words_res <words.txt> <words.res>\n";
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
    out.append(3, '\0');
    std::FILE* f = std::fopen(argv[2], "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
        std::cerr << "words_res: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
