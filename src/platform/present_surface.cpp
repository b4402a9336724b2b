// The default presenter: the picture's pixels go straight into the window's surface (shared memory with
// the X server), scaled on the way, and only the rectangles that changed are sent on.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/present_kinds.h"
#include "platform/smooth_stretch.h"

namespace platform {
namespace {

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;

// The picture's pixel format (0x00RRGGBB in 32 bits) in SDL's naming.
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_RGB888;

// Whether a surface takes the picture's pixels as they are.
bool HoldsPicturePixels(const SDL_Surface& surface) { return surface.format->format == kPictureFormat; }

// The picture's pixels seen as an SDL surface, without a copy.
SDL_Surface* WrapPicture(const Canvas& picture) {
    return SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(picture.Row(0)), picture.Width(), picture.Height(), 32,
        picture.Width() * static_cast<int>(sizeof(Pixel)), kPictureFormat);
}

class SurfacePresenter final : public Presenter {
  public:
    explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
    ~SurfacePresenter() override {
        if (stretched_) SDL_FreeSurface(stretched_);
    }

    void OutputSize(int& width, int& height) const override {
        SDL_GetWindowSizeInPixels(window_, &width, &height);
    }

    void Show(const Canvas& picture, const ChangedAreas& changed, bool whole, bool smooth) override {
        SDL_Surface* out = SDL_GetWindowSurface(window_);
        if (!out || picture.Width() != kPictureWidth || picture.Height() != kPictureHeight) return;
        const Placement place = FitPicture(out->w, out->h);
        const int factor = place.w / kPictureWidth;
        const bool wholeFactor =
            !smooth && place.w == factor * kPictureWidth && place.h == factor * kPictureHeight;
        rects_.clear();
        if (whole) {
            const SDL_Rect all{0, 0, out->w, out->h};
            SDL_FillRect(out, &all, SDL_MapRGB(out->format, 0, 0, 0));
            rects_.push_back(all);
        }
        if (wholeFactor) {
            ChangedAreas areas = changed;
            if (whole) areas.Add({0, 0, kPictureWidth, kPictureHeight});
            CopyEnlarged(picture, areas, *out, place, factor, !whole);
        } else if (whole || !changed.Empty()) {
            // A fitted picture blends neighbouring pixels: the whole of it is scaled again.
            Stretch(picture, *out, place, smooth);
            if (!whole) rects_.push_back({place.x, place.y, place.w, place.h});
        }
        if (!rects_.empty())
            SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }

    bool ReadBack(Canvas& out) override {
        SDL_Surface* shown = SDL_GetWindowSurface(window_);
        if (!shown || !out.Create(shown->w, shown->h)) return false;
        for (int y = 0; y < shown->h; ++y) {
            std::vector<Pixel> row(static_cast<size_t>(shown->w));
            SDL_ConvertPixels(
                shown->w, 1, shown->format->format,
                static_cast<const Uint8*>(shown->pixels) + static_cast<ptrdiff_t>(y) * shown->pitch,
                shown->pitch, kPictureFormat, row.data(), shown->w * 4);
            for (int x = 0; x < shown->w; ++x) out.SetPixel(x, y, row[static_cast<size_t>(x)]);
        }
        return true;
    }

  private:
    // Every picture pixel of the areas becomes a factor x factor square of the output. An output of the
    // picture's own format (the usual case) is written directly: the transitions send hundreds of narrow
    // columns, where a conversion call per row would cost more than the pixels. The rows are gone down
    // once for all the areas (a transition's two edges), so that each is fetched once.
    void CopyEnlarged(const Canvas& picture, const ChangedAreas& areas, SDL_Surface& out,
                      const Placement& place, int factor, bool note) {
        Rect rows;
        for (const Rect& area : areas) rows = rows.Union(area);
        for (int y = rows.y; y < rows.y + rows.h; ++y) {
            for (const Rect& area : areas) {
                if (y >= area.y && y < area.y + area.h) CopyEnlargedRow(picture, area, y, out, place, factor);
            }
        }
        if (!note) return;
        for (const Rect& area : areas)
            rects_.push_back(
                {place.x + area.x * factor, place.y + area.y * factor, area.w * factor, area.h * factor});
    }

    // Row y of area, factor times over.
    void CopyEnlargedRow(const Canvas& picture, const Rect& area, int y, SDL_Surface& out,
                         const Placement& place, int factor) {
        const int width = area.w * factor;
        const bool sameFormat = HoldsPicturePixels(out);
        if (!sameFormat) row_.resize(static_cast<size_t>(width));
        const auto outputRow = [&](int outputY) {
            return static_cast<Uint8*>(out.pixels) + static_cast<ptrdiff_t>(place.y + outputY) * out.pitch +
                   static_cast<ptrdiff_t>(place.x + area.x * factor) * out.format->BytesPerPixel;
        };
        const Pixel* source = picture.Row(y) + area.x;
        auto* first = sameFormat ? reinterpret_cast<Pixel*>(outputRow(y * factor)) : row_.data();
        if (factor == 1) {
            std::copy_n(source, area.w, first);
        } else {
            for (int x = 0; x < area.w; ++x)
                std::fill_n(first + static_cast<ptrdiff_t>(x) * factor, factor, source[x]);
        }
        for (int k = sameFormat ? 1 : 0; k < factor; ++k) {
            if (sameFormat) {
                std::copy_n(first, width, reinterpret_cast<Pixel*>(outputRow(y * factor + k)));
            } else {
                SDL_ConvertPixels(width, 1, kPictureFormat, first, width * 4, out.format->format,
                                  outputRow(y * factor + k), out.pitch);
            }
        }
    }

    // The whole picture scaled into place, through a surface of the picture's format when the output
    // has another.
    void Stretch(const Canvas& picture, SDL_Surface& out, const Placement& place, bool smooth) {
        const bool sameFormat = HoldsPicturePixels(out);
        SDL_Surface* target = &out;
        SDL_Rect dest{place.x, place.y, place.w, place.h};
        if (!sameFormat) {
            if (!stretched_ || stretched_->w != place.w || stretched_->h != place.h) {
                if (stretched_) SDL_FreeSurface(stretched_);
                stretched_ = SDL_CreateRGBSurfaceWithFormat(0, place.w, place.h, 32, kPictureFormat);
            }
            target = stretched_;
            dest = {0, 0, place.w, place.h};
        }
        if (!target) return;
        if (smooth) {
            auto* first = reinterpret_cast<Pixel*>(static_cast<Uint8*>(target->pixels) +
                                                   static_cast<ptrdiff_t>(dest.y) * target->pitch) +
                          dest.x;
            SmoothStretch(picture, first, target->pitch / static_cast<int>(sizeof(Pixel)), dest.w, dest.h);
        } else {
            SDL_Surface* source = WrapPicture(picture);
            if (!source) return;
            SDL_SoftStretch(source, nullptr, target, &dest);
            SDL_FreeSurface(source);
        }
        if (!sameFormat) {
            SDL_Rect at{place.x, place.y, place.w, place.h};
            SDL_BlitSurface(stretched_, nullptr, &out, &at);
        }
    }

    SDL_Window* window_;
    SDL_Surface* stretched_ = nullptr;
    std::vector<Pixel> row_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace

std::unique_ptr<Presenter> MakeSurfacePresenter(SDL_Window* window) {
    // Without this SDL would back the surface with an OpenGL texture on X11.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) return nullptr;
    return std::make_unique<SurfacePresenter>(window);
}

}  // namespace platform
