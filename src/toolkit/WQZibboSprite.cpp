/*
 * Creates nine letter sprites, starts an endless pop on each and places them in a row or on an
 * arc. The constructor adds up the overlapped widths first, and both layouts start at minus half
 * that sum to centre the word. They walk the children in order, so any other child of this node
 * would be taken for a letter.
 */
#include "toolkit/WQZibboSprite.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kLetters = 9;
/// Neighbours overlap by a fifth of their width.
constexpr float kAdvance = 0.8f;
constexpr float kBeat = 0.1f;

} // namespace

WQZibboSprite::WQZibboSprite(float radius, float animStartDelay)
    : radius_(radius), startDelay_(animStartDelay) {
    setAnchor(anchor::center);
    float length = 0;
    for (int i = 0; i < kLetters; ++i) {
        auto* letter = addChild(Sprite::create(fmt::format("Zibbo/{}.png", i + 1)));
        letter->setScale(0);
        // The waits before and after the pop add up to the same for every letter, so the wave
        // stays in step: with no start delay, a round is 1.1 seconds for the first letter (0 + 0.2
        // + 0.9) and for the last (0.8 + 0.2 + 0.1).
        letter->run(forever(sequence(delay(startDelay_ + kBeat * i), scaleTo(kBeat, 2), scaleTo(kBeat, 1),
                                     delay(kBeat * (kLetters - i)))));
        length += kAdvance * letter->width();
    }
    if (radius == 0)
        layOutRow(length);
    else
        layOutArc(length);
}

void WQZibboSprite::layOutRow(float length) {
    float left = -length / 2;
    for (Node* letter : children()) {
        // With letters 100 wide the length is 720, and the first centres are at -310 and -230.
        letter->setX(left + letter->width() / 2);
        left += kAdvance * letter->width();
    }
}

void WQZibboSprite::layOutArc(float length) {
    float along = -length / 2; // On the circle, clockwise from its top.
    const Node* previous = nullptr;
    for (Node* letter : children()) {
        // Here `along` is a centre and not a left edge, so each step is the overlapped distance
        // between two neighbouring centres.
        along += previous ? kAdvance * (previous->width() + letter->width()) / 2 : letter->width() / 2;
        // Arc length divided by radius is the angle in radians. Angle 0 is the top of the circle,
        // hence the sine for x and the cosine for y.
        const float angle = along / radius_;
        letter->setPosition(Point{std::sin(angle), std::cos(angle)} * radius_);
        letter->setRotation(toDegrees(angle));
        previous = letter;
    }
}
