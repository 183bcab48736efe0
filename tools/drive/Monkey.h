// A child who presses everything: random taps, drags, second fingers, shakes, keys and host events.
#pragma once

#include "drive/Player.h"

#include <random>

namespace drive {

class Monkey {
public:
    Monkey(Player& player, unsigned seed) : player_(player), random_(seed) {}

    void play(int events);

private:
    void doSomething();
    int below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    engine::Point somewhere();

    Player& player_;
    std::mt19937 random_; ///< Its own, so that it does not disturb the game's.
};

} // namespace drive
