#pragma once
// Readers that take a path get the fuzzer's bytes through one temporary file, rewritten for every input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzzing {

inline const std::string& InputFile() {
    static const std::string path = [] {
        std::string name = "/tmp/korvane_fuzz_XXXXXX";
        const int fd = mkstemp(name.data());
        if (fd < 0) std::abort();
        close(fd);
        return name;
    }();
    return path;
}

inline const std::string& WriteInput(const uint8_t* data, std::size_t size) {
    std::ofstream(InputFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return InputFile();
}

}  // namespace fuzzing
