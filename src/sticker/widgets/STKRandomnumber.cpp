/*
 * Draws numbers and drops repeats until enough different ones are collected.
 */
#include "sticker/widgets/STKRandomnumber.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"

#include <algorithm>
#include <utility>

using namespace engine;

std::vector<int> Sticker::STKRandomnumber::generateDiffRandV2(int m, int n) {
    struct Seeded {
        bool once = false;
    };
    if (!std::exchange(service<Seeded>().once, true)) // Once a game.
        rng::seed31(wallclock::now());

    std::vector<int> values;
    std::vector<bool> taken(std::max(m, 0));
    // With m at zero or less the loop does not run, so nothing is divided by zero. With n close to
    // m the last draws may repeat often.
    while (std::ssize(values) < std::min(m, n)) {
        if (const int value = rng::next31() % m; !taken[value]) {
            taken[value] = true;
            values.push_back(value);
        }
    }
    return values;
}
