// musicgen OUTDIR: composes the five tunes and writes them as OUTDIR/NAME.xm.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tunes.h"

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, which keeps it apart from the write failure below.
    if (argc != 2) {
        std::fprintf(stderr, "usage: musicgen OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // Creates any missing parents and does nothing if the directory already exists.
    std::filesystem::create_directories(dir);
    for (const auto& spec : musicgen::AllTunes()) {
        const auto bytes = musicgen::WriteXm(musicgen::Compose(spec));
        const auto path = dir / (std::string(spec.name) + ".xm");
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Stops at the first file that fails to write. Tunes written before it are left in place.
        if (!out) {
            std::fprintf(stderr, "musicgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
