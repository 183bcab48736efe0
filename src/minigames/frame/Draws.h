// The random numbers of the mini games, drawn from the engine's seeded source so that a play replays.
#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <vector>

/// From `low`, or 0 if that is more, to `high`. Without such a number it is the larger of `low` and 0.
inline int createRandomInt(int low, int high) {
    low = std::max(low, 0);
    return high < low ? low : low + engine::rng::below(high - low + 1);
}

/// From 0 up to 1.
inline float randomFraction() {
    return engine::rng::fraction31();
}

/// `count` different numbers from `low` to `high`, in random order, or as many as `createRandomInt` can give
/// for that range.
std::vector<int> drawDistinct(int count, int low, int high);
