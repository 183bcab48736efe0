// Shuffles the places of the packages on the book's front page.
#pragma once

#include <vector>

namespace Sticker {

struct STKRandomnumber {
    /// `n` different numbers below `m`, in random order; at most `m`. The first call seeds from the clock.
    static std::vector<int> generateDiffRandV2(int m, int n);
};

} // namespace Sticker
