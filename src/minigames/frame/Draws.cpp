#include "minigames/frame/Draws.h"

/// It stops when the range has run out, so the list can be shorter than asked.
std::vector<int> drawDistinct(int count, int low, int high) {
    const int least = std::max(low, 0);
    const int available = high < least ? 1 : high - least + 1;
    std::vector<int> drawn;
    while (std::ssize(drawn) < std::min(count, available))
        if (const int number = createRandomInt(low, high); std::ranges::count(drawn, number) == 0)
            drawn.push_back(number);
    return drawn;
}
