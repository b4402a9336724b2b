// The full-screen picture: the whole 800 x 600 picture smoothed into a 1920 x 1080 desktop's 1440 x 1080
// once per shown change, against a plain copy of the same output size (the floor of any filter) and SDL's
// own linear stretch (which rounds differently from OpenGL).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/canvas.h"
#include "platform/smooth_stretch.h"

namespace {

constexpr int kWidth = 1440, kHeight = 1080;

platform::Canvas Picture() {
    platform::Canvas picture;
    picture.Create(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            picture.SetPixel(x, y, static_cast<platform::Pixel>(x * 2654435761u ^ y * 40503u) & 0xFFFFFF);
    return picture;
}

void BM_SmoothStretchFullScreen(benchmark::State& state) {
    const platform::Canvas picture = Picture();
    std::vector<platform::Pixel> out(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        platform::SmoothStretch(picture, out.data(), kWidth, kWidth, kHeight);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SmoothStretchFullScreen)->Unit(benchmark::kMillisecond);

void BM_CopyOfTheSameSize(benchmark::State& state) {
    std::vector<platform::Pixel> in(static_cast<std::size_t>(kWidth) * kHeight, 0x123456), out(in.size());
    for (auto _ : state) {
        std::copy(in.begin(), in.end(), out.begin());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_CopyOfTheSameSize)->Unit(benchmark::kMillisecond);

void BM_SdlLinearStretch(benchmark::State& state) {
    platform::Canvas picture = Picture();
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<platform::Pixel*>(picture.Row(0)),
                                                             800, 600, 32, 800 * 4, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    for (auto _ : state) {
        SDL_SoftStretchLinear(source, nullptr, out, nullptr);
        benchmark::DoNotOptimize(out->pixels);
    }
    SDL_FreeSurface(out);
    SDL_FreeSurface(source);
}
BENCHMARK(BM_SdlLinearStretch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
