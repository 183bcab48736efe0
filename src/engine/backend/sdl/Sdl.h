// Owning pointers to SDL's objects, and surfaces to and from images.
#pragma once

#include "engine/backend/Image.h"

#include <SDL.h>
#include <memory>

namespace engine::sdl {

template <auto destroy>
struct Destroyer {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Copies a surface with straight alpha.
std::optional<Image> toImage(SDL_Surface* surface);

} // namespace engine::sdl
