// The shapes that the jump game's platforms are laid out in, and how they grow harder with height.
#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace jump {

inline constexpr int kPatternCount = 21;

/// The centres of a pattern's platforms, lowest first, at a random place across the screen.
std::vector<engine::Point> layOutPattern(int pattern, float base, engine::Size platform);

/// A random pattern that suits this height.
int choosePattern(float height);

/// The random free space above a pattern that ends at this height.
float gapAbove(float height);

} // namespace jump
