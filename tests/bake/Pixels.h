// A baked picture, decoded as the game decodes it.
#pragma once

#include "bake/Canvas.h"

#include <SDL_image.h>
#include <algorithm>

namespace bake {

class Pixels {
public:
    explicit Pixels(const Path& file) {
        const std::shared_ptr<SDL_Surface> stored(IMG_Load(file.c_str()), SDL_FreeSurface);
        if (!stored)
            throw Error(file.string() + ": " + SDL_GetError());
        surface_ = {SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA8888, 0), SDL_FreeSurface};
    }

    std::pair<int, int> size() const { return {surface_->w, surface_->h}; }
    /// 0xRRGGBBAA at a place in design points from the top left.
    uint32_t at(int x, int y) const { return all()[(y * surface_->w + x) * kDensity]; }
    bool isBlank() const {
        return std::ranges::all_of(all(), [](uint32_t pixel) { return (pixel & 255) == 0; });
    }

private:
    std::span<const uint32_t> all() const {
        return {static_cast<const uint32_t*>(surface_->pixels), size_t(surface_->w) * surface_->h};
    }

    std::shared_ptr<SDL_Surface> surface_;
};

} // namespace bake
