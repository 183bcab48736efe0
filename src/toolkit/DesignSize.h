// The size that scenes are laid out for. The window is as wide as this, and as tall or taller.
#pragma once

#include "engine/core/Geometry.h"

inline constexpr engine::Size kSizeDevice{320, 480};
inline constexpr engine::Size kMiniGameSizeDevice = kSizeDevice;
inline constexpr float sizeScale = 1;

namespace vx {
inline constexpr engine::Size size = kSizeDevice;
inline constexpr float scale = sizeScale * 0.5f;
} // namespace vx
