/*
 * Small helpers for the mini games: picture animations, a rising and fading sprite, a sound by
 * name and a box test with tolerance.
 */
#include "minigames/frame/GameEffects.h"

#include "engine/action/Actions.h"
#include "engine/io/Audio.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace MiniGame {

Action flipBook(std::string_view pattern, std::initializer_list<int> numbers, float secondsEach,
                bool restore) {
    std::vector<std::string> pictures;
    // Numbers may repeat or run backwards; the pictures follow the order given.
    for (const int number : numbers)
        pictures.push_back(fmt::format(fmt::runtime(pattern), number));
    return animate(pictures, secondsEach, restore);
}

void floatUp(Node* parent, std::string_view picture, Point from, float rise, float seconds, int z) {
    addSprite(parent, picture, from, z)
        ->run(sequence(moveBy(seconds, {0, rise}), fadeOut(seconds), removeSelf()));
}

void playWhackSound(std::string_view name) {
    audio().playEffect(fmt::format("sound/MiniGames/WhackBoo/WhackBoo_{}.mp3", name));
}

bool overlap(const Node* a, const Node* b, float share) {
    const Point apart = a->position() - b->position();
    // Half of both sizes, times the share: widths of 40 and 60 at 0.5 overlap when the positions
    // are less than 25 apart.
    const Point reach = (a->size().center() + b->size().center()) * share;
    return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
}

} // namespace MiniGame
