// Font width files: any file leaves every advance width within 0..255, only in the column it was read
// into, and never more than 256 of them; a refused file leaves the widths built with the font.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/paths.h"
#include "render/fonts.h"

namespace {

constexpr int32_t kUntouched = -1;

// LoadFontWidths reads images/fonts/<file> of the data folder: a folder of this run's own.
const std::filesystem::path& WidthFile() {
    static const std::filesystem::path path = [] {
        char folder[] = "/tmp/korvane_fuzz_fonts_XXXXXX";
        if (!mkdtemp(folder)) std::abort();
        base::SetProgramDataDir(folder);
        std::filesystem::create_directories(std::filesystem::path(folder) / "images" / "fonts");
        return std::filesystem::path(folder) / "images" / "fonts" / "widths.txt";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::ofstream(WidthFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (auto& row : FontWidths) row.fill(kUntouched);
    const int font = static_cast<int>(size % kFontCount);
    LoadFontWidths("widths.txt", font);
    int widths = 0;
    for (std::size_t k = 0; k < FontWidths.size(); ++k) {
        for (int f = 0; f < kFontCount; ++f) {
            const int32_t width = FontWidths[k][static_cast<std::size_t>(f)];
            if (width == kUntouched) continue;
            if (f != font || k == 0 || width < 0 || width > 255) std::abort();
            ++widths;
        }
    }
    if (widths > 256 || widths == 0) std::abort();
    return 0;
}
