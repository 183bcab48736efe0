// The three walls of the break-out game.
#pragma once

#include <vector>

namespace breakout {

inline constexpr int kLayoutCount = 3;
inline constexpr int kColumns = 12;
inline constexpr int kColorCount = 5;

struct BrickPlace {
    int row; ///< From the top.
    int column;
    int color; ///< From 0. Which picture that is changes from game to game.
};

std::vector<BrickPlace> bricksOf(int layout);

} // namespace breakout
