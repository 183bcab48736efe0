// The swarm without the engine: its quads in one bare call to the window's renderer.
#pragma once

#include "engine/backend/sdl/Sdl.h"

#include <vector>

namespace bench {

class RawSwarm {
public:
    explicit RawSwarm(int count);

    /// Works out every corner, clears the frame and draws.
    void draw(int frame);

private:
    SDL_Renderer* renderer_ = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    engine::sdl::Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace bench
