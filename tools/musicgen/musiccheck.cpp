// musiccheck FILE.xm... [--wav DIR]: plays each tune through libopenmpt once from the start and prints its
// length, orders, peak and loudness, so the tunes can be checked by measurement. With --wav it also writes
// what it heard as 44,100 Hz stereo WAV files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <libopenmpt/libopenmpt.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Writes a 44-byte RIFF header followed by interleaved left/right 16-bit samples.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& lr) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes for each float, since each float becomes one 16-bit sample.
    const auto bytes = static_cast<uint32_t>(lr.size() * 2);
    f.write("RIFF", 4);
    // RIFF size counts everything after this field: the 36 header bytes that follow plus the data.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    // Format chunk: PCM, 2 channels, 44,100 Hz, 4 bytes per second per hertz and per frame, 16
    // bits.
    u32(16), u16(1), u16(2), u32(44100), u32(44100 * 4), u16(4), u16(16);
    f.write("data", 4);
    u32(bytes);
    for (float v : lr)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767))));
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path wavDir;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A trailing --wav with no directory after it is taken as a file name.
        if (a == "--wav" && i + 1 < argc)
            wavDir = argv[++i];
        else
            files.push_back(a);
    }
    int failures = 0;
    for (const auto& name : files) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream log;
        try {
            openmpt::module mod(in, log);
            // A repeat count of zero stops at the end of the song, so tunes with a restart
            // position still end.
            mod.set_repeat_count(0);
            std::vector<float> all, block(2 * 1024);
            size_t got;
            // Returns frames rendered, 0 at the end. Each frame fills two floats.
            while ((got = mod.read_interleaved_stereo(44100, 1024, block.data())) > 0)
                all.insert(all.end(), block.begin(), block.begin() + static_cast<long>(2 * got));
            double peak = 0, sum = 0;
            size_t clipped = 0;
            for (float v : all) {
                peak = std::max(peak, static_cast<double>(std::fabs(v)));
                sum += static_cast<double>(v) * v;
                // Counts samples at or beyond full scale.
                if (std::fabs(v) >= 1.0f) ++clipped;
            }
            // The max with 1 keeps an empty render from dividing by zero.
            const double rms = std::sqrt(sum / static_cast<double>(std::max<size_t>(all.size(), 1)));
            std::printf(
                "%s: %.1f s, %d orders, %d channels, %d instruments, peak %.2f (%.1f dBFS), rms %.1f dBFS, "
                "%zu clipped\n",
                name.c_str(), static_cast<double>(all.size()) / 2 / 44100, mod.get_num_orders(),
                mod.get_num_channels(), mod.get_num_instruments(), peak, 20 * std::log10(peak),
                20 * std::log10(rms), clipped);
            // Any clipping makes the run exit with 1, as does a file that fails to load.
            if (clipped) ++failures;
            if (!wavDir.empty())
                WriteWav(wavDir / (std::filesystem::path(name).stem().string() + ".wav"), all);
        } catch (const std::exception& e) {
            std::printf("%s: cannot load (%s)\n", name.c_str(), e.what());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
