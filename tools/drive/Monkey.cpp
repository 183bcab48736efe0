/*
 * Turns a seeded stream of random numbers into calls on the player, so the same seed repeats the
 * same choices as long as the game shows the same things. Each event picks a finger, then an
 * action by weight, and asks for a place where the action needs one.
 */
#include "drive/Monkey.h"

namespace drive {

using namespace engine;

void Monkey::play(int events) {
    player_.launch();
    for (int i = 0; i < events; ++i)
        doSomething();
    // Lifts both fingers that events may have left down, and ends with finger 0 chosen for
    // whatever follows.
    for (const int finger : {1, 0}) {
        player_.useFinger(finger);
        player_.up();
    }
}

/// Mostly on something that shows, since that is where the buttons are.
Point Monkey::somewhere() {
    const auto things = shown();
    if (things.empty() || below(4) == 0)
        return windowSize().at(below(1000) / 1000.0, below(1000) / 1000.0);
    return things[below(static_cast<int>(things.size()))].visiblePart.center();
}

void Monkey::doSomething() {
    player_.useFinger(below(6) == 0);
    const int choice = below(100);
    if (choice < 40) {
        player_.tap(somewhere());
    } else if (choice < 55) {
        player_.down(somewhere());
    } else if (choice < 72) {
        // A statement of its own, so that the place draws its random numbers before the duration
        // does.
        const Point to = somewhere();
        player_.move(to, below(20) / 60.0);
    } else if (choice < 82) {
        player_.up();
    } else if (choice < 92) {
        player_.step(below(60));
    } else if (choice < 95) {
        player_.shake();
    } else if (choice < 97) {
        player_.tilt(below(200) / 100.0 - 1);
    } else if (choice == 97) {
        player_.back();
    } else if (choice == 98) {
        player_.background();
        player_.foreground();
    } else {
        player_.video(below(5) - 1);
    }
}

} // namespace drive
