/*
 * Draws the swarm as plain textured quads through SDL alone. The constructor uploads the sprite
 * and lays out colours, texture corners and indices once; each draw then only rewrites the
 * positions and sends everything in a single call.
 */
#include "bench/RawSwarm.h"

#include "bench/Swarm.h"

namespace bench {
namespace {

// Texture corners with y pointing down, in order around the square, which the index pattern relies
// on.
constexpr SDL_FPoint kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// The colours are already multiplied by their alpha, so the source factor is one; using alpha here
// would darken them twice.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

RawSwarm::RawSwarm(int count)
    : texture_(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSpriteSide,
                                 kSpriteSide)) {
    SDL_UpdateTexture(texture_.get(), nullptr, spriteImage().pixels.data(), kSpriteSide * 4);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture_.get(), premultipliedBlend());

    const auto [r, g, b, a] = kTint.premultiplied();
    for (int quad = 0; quad < count; ++quad) {
        for (const SDL_FPoint corner : kCorners)
            vertices_.push_back({{}, {r, g, b, a}, corner});
        // Two triangles that share the diagonal from 0 to 2; the second quad gets 4, 5, 6, 4, 6,
        // 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices_.push_back(4 * quad + corner);
    }
}

void RawSwarm::draw(int frame) {
    for (int quad = 0; 4 * quad < std::ssize(vertices_); ++quad) {
        const auto [center, degrees] = poseOf(quad, frame);
        const float cosine = std::cos(engine::toRadians(degrees)) * kSpriteSide;
        const float sine = std::sin(engine::toRadians(degrees)) * kSpriteSide;
        for (int corner = 0; corner < 4; ++corner) {
            const float x = kCorners[corner].x - 0.5f;
            const float y = kCorners[corner].y - 0.5f;
            // Poses count y from the bottom and SDL from the top, so the centre is flipped. With y
            // pointing down this rotation runs clockwise: at 90 degrees the top left corner, (-16,
            // -16) from the centre, moves to (16, -16).
            vertices_[4 * quad + corner].position = {center.x + x * cosine - y * sine,
                                                     kFrameSize.height - center.y + x * sine + y * cosine};
        }
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderGeometry(renderer_, texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

} // namespace bench
