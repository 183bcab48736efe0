#include "minigames/frame/Draws.h"

std::vector<int> drawDistinct(int count, int low, int high) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < count)
        if (const int number = createRandomInt(low, high); std::ranges::count(drawn, number) == 0)
            drawn.push_back(number);
    return drawn;
}
