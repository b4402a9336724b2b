// The accelerated presenter: the picture is a streaming texture that SDL's renderer scales and shows.
#include <SDL.h>

#include "platform/present_kinds.h"

namespace platform {
namespace {

// Owns the renderer and its streaming texture; the texture keeps the last picture, so Draw can
// show it again at any output size.
class RendererPresenter final : public Presenter {
  public:
    RendererPresenter(SDL_Renderer* renderer, SDL_Texture* texture)
        : renderer_(renderer), texture_(texture) {}
    ~RendererPresenter() override {
        // The texture is destroyed before the renderer that created it.
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
    }

    void OutputSize(int& width, int& height) const override {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }

    void Show(const Canvas& picture, const ChangedAreas& changed, bool whole, bool smooth) override {
        // Works on a copy so that the whole picture can be added without changing the caller's
        // areas.
        ChangedAreas areas = changed;
        if (whole) areas.Add({0, 0, picture.Width(), picture.Height()});
        for (const Rect& area : areas) {
            const SDL_Rect rect{area.x, area.y, area.w, area.h};
            // The pitch is a full canvas row, so each area is uploaded from its top-left pixel
            // inside the full rows.
            SDL_UpdateTexture(texture_, &rect, picture.Row(area.y) + area.x,
                              static_cast<int>(sizeof(Pixel)) * picture.Width());
        }
        // The scale mode is set on every Show, so a change of smoothing applies to this frame even
        // when no area changed.
        SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        Draw();
        SDL_RenderPresent(renderer_);
    }

    bool ReadBack(Canvas& out) override {
        int width = 0, height = 0;
        OutputSize(width, height);
        // The result has the size of the window's output, bars included, not the size of the
        // picture.
        if (!out.Create(width, height)) return false;
        // Draws again before reading, so the buffer being read holds the current frame.
        Draw();
        std::vector<Pixel> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        // Four bytes per pixel, which matches the buffer's size and the pitch of width * 4.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), width * 4) != 0)
            return false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) out.SetPixel(x, y, pixels[static_cast<size_t>(y) * width + x]);
        return true;
    }

  private:
    void Draw() {
        int width = 0, height = 0;
        OutputSize(width, height);
        // place is the picture's rectangle inside the output, after fitting.
        const Placement place = FitPicture(width, height);
        // Only a picture that leaves bars needs them blackened; a window is covered by the picture alone.
        if (place.w < width || place.h < height) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        const SDL_Rect dest{place.x, place.y, place.w, place.h};
        SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    }

    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
};

}  // namespace

std::unique_ptr<Presenter> MakeRendererPresenter(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // A renderer with default flags is tried first, then SDL's software renderer.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 800, 600);
    if (!texture) {
        // The renderer is released here because no presenter will own it.
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return std::make_unique<RendererPresenter>(renderer, texture);
}

}  // namespace platform
