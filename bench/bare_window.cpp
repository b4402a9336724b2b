// The floor the game's start-up and rest are measured against: a bare SDL window of the game's size,
// presenting the way the game does (its window surface, no OpenGL; SDL's default renderer only with
// KORVANE_RENDERER=accelerated, as the game), which shows one black frame and then waits for events.
// --scale N makes it N times the game's size, as the game's window at that scale. With --music FILE it
// also plays a tune through an SDL audio device, libopenmpt decoding straight into the device's buffer in
// blocks of --block frames (1024 unless given). Prints the CPU time and the peak resident memory at its
// first frame, then exits (--first-frame) or rests until it is killed.
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <libopenmpt/libopenmpt.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Decode(void* module, Uint8* stream, int len) {
    auto* tune = static_cast<openmpt::module*>(module);
    const std::size_t frames = static_cast<std::size_t>(len) / 4;
    const std::size_t got =
        tune->read_interleaved_stereo(44100, frames, reinterpret_cast<std::int16_t*>(stream));
    if (got < frames) std::memset(stream + got * 4, 0, (frames - got) * 4);
}

double Ms(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

bool AcceleratedAsked() {
    const char* asked = std::getenv("KORVANE_RENDERER");
    return asked && std::string_view(asked) == "accelerated";
}

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "unknown renderer";
    return std::string(info.name) + " renderer";
}

}  // namespace

int main(int argc, char** argv) {
    bool firstFrameOnly = false;
    int scale = 1;
    int block = 1024;
    std::string music;
    bool understood = true;
    for (int i = 1; i < argc && understood; ++i) {
        const std::string arg = argv[i];
        if (arg == "--first-frame") {
            firstFrameOnly = true;
        } else if (arg == "--scale" && i + 1 < argc) {
            scale = std::atoi(argv[++i]);
        } else if (arg == "--block" && i + 1 < argc) {
            block = std::atoi(argv[++i]);
        } else if (arg == "--music" && i + 1 < argc) {
            music = argv[++i];
        } else {
            understood = false;
        }
    }
    if (!understood || scale < 1 || scale > 4 || block < 256 || block > 65536) {
        std::fprintf(stderr,
                     "usage: bench_bare_window [--first-frame] [--scale 1..4] [--music FILE [--block "
                     "FRAMES]]\n");
        return 2;
    }
    const bool surface = !AcceleratedAsked();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    std::unique_ptr<openmpt::module> tune;
    if (!music.empty()) {
        std::ifstream file(music, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
        if (bytes.empty()) {
            std::fprintf(stderr, "bench_bare_window: no tune in %s\n", music.c_str());
            return 1;
        }
        tune = std::make_unique<openmpt::module>(bytes);
        tune->set_repeat_count(-1);
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = static_cast<Uint16>(block);
        want.callback = Decode;
        want.userdata = tune.get();
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (!device) {
            std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
            return 1;
        }
        SDL_PauseAudioDevice(device, 0);
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          800 * scale, 600 * scale, 0);
    if (surface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = window && !surface ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    // One black frame, and again whenever the window is exposed.
    const auto show = [&] {
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        } else if (SDL_Surface* pixels = SDL_GetWindowSurface(window)) {
            SDL_FillRect(pixels, nullptr, 0);
            SDL_UpdateWindowSurface(window);
        }
    };
    if (!window || (!surface && !renderer) || (surface && !SDL_GetWindowSurface(window))) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    show();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first frame: %.0f ms CPU, %.1f MB peak resident (%dx, %s, %s video driver)\n",
                Ms(usage.ru_utime) + Ms(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0, scale,
                surface ? "window surface" : RendererName(renderer).c_str(), SDL_GetCurrentVideoDriver());
    std::fflush(stdout);
    SDL_Event e;
    while (!firstFrameOnly && SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) show();
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
