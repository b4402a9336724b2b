// imagegen: draws every picture and bitmap font of the game from code.
// Usage: imagegen <content folder> <font folder>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "sheets.h"

namespace imagegen {

void Save(const std::string& path, const Image& img, Rgb key) {
    if (!WriteBmp(path, img, key)) throw std::runtime_error("cannot write " + path);
}

}  // namespace imagegen

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: imagegen <content folder> <font folder>\n");
        return 2;
    }
    const imagegen::Env env{argv[1], argv[2]};
    try {
        const imagegen::FontInfo fonts = imagegen::BuildFonts(env);
        imagegen::BuildGameSheets(env, fonts);
        imagegen::BuildButtons(env);
        imagegen::BuildDialogArt(env, fonts);
        imagegen::BuildBackdrops(env);
        imagegen::BuildHelpPages(env);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "imagegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
