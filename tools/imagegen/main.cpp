// imagegen: draws every picture and bitmap font of the game from code.
// Usage: imagegen <content folder> <font folder> [desktop icon size...]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <vector>

#include "sheets.h"

namespace imagegen {

// Turns WriteBmp's false into an exception that carries the path, so callers need no return checks
// and main reports the first failure.
void Save(const std::string& path, const Image& img, Rgb key) {
    if (!WriteBmp(path, img, key)) throw std::runtime_error("cannot write " + path);
}

}  // namespace imagegen

int main(int argc, char** argv) {
    // Exit code 2 marks bad arguments, kept apart from 1 for a failed build.
    if (argc < 3) {
        std::fprintf(stderr, "usage: imagegen <content folder> <font folder> [desktop icon size...]\n");
        return 2;
    }
    const imagegen::Env env{argv[1], argv[2]};
    std::vector<int> iconSizes;
    for (int i = 3; i < argc; ++i) {
        // atoi gives 0 for a non-number, which fails the range check; every size is checked before
        // any drawing starts.
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "imagegen: icon size %s is not 16 to 1024\n", argv[i]);
            return 2;
        }
        iconSizes.push_back(size);
    }
    try {
        // Fonts are built first because the game sheets and the window art take the FontInfo.
        const imagegen::FontInfo fonts = imagegen::BuildFonts(env);
        imagegen::BuildGameSheets(env, fonts);
        imagegen::BuildButtons(env);
        imagegen::BuildWindowArt(env, fonts);
        imagegen::BuildBackdrops(env);
        imagegen::BuildHelpPages(env);
        imagegen::BuildDesktopIcons(env, iconSizes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "imagegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
