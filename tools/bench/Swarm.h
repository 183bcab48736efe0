// The picture that the benchmark draws: half-transparent sprites that circle and turn all over the window.
#pragma once

#include "engine/backend/Image.h"
#include "engine/core/Geometry.h"

#include <cmath>

namespace bench {

// All in pixels.
inline constexpr engine::Size kFrameSize{640, 960};
inline constexpr int kSpriteSide = 32;
inline constexpr float kOrbit = 20;

inline constexpr engine::Color kTint = engine::colors::white.withAlpha(128);

struct Pose {
    engine::Point center; ///< From the bottom left.
    float degrees;        ///< Clockwise.
};

/// No sprite ever leaves the window, so the engine has nothing to cull.
inline Pose poseOf(int sprite, int frame) {
    constexpr int kMargin = kSpriteSide + kOrbit;
    constexpr int kColumns = kFrameSize.width - 2 * kMargin;
    constexpr int kRows = kFrameSize.height - 2 * kMargin;
    const engine::Point home{kMargin + sprite * 331 % kColumns, kMargin + sprite * 197 / 3 % kRows};
    const float degrees = static_cast<float>((sprite * 7 + frame * 3) % 360);
    const float phase = engine::toRadians(degrees);
    return {home + engine::Point{std::cos(phase), std::sin(phase)} * kOrbit, degrees};
}

/// A different colour at each corner, so that a sprite which turns the wrong way shows.
inline engine::Image spriteImage() {
    auto image = engine::Image::filled(kSpriteSide, kSpriteSide, engine::colors::white);
    for (int y = 0; y < kSpriteSide; ++y)
        for (int x = 0; x < kSpriteSide; ++x)
            image.at(x, y) = engine::Color::hex((x * 8) << 16 | (y * 8) << 8 | 0xC0);
    return image;
}

} // namespace bench
