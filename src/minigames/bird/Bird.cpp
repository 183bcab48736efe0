/*
 * Moves the bird by a speed that the other methods only adjust: takeOff(), bounce() and stun() set
 * parts of it, and step() applies it once a frame.
 */
#include "minigames/bird/Bird.h"

#include "engine/action/Actions.h"
#include "minigames/frame/GameEffects.h"
#include "minigames/frame/MiniGameUi.h"

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto path = MiniGameUtil::getBirdFlyPath;
constexpr float kFlightSpeed = 3.5f;
constexpr float kClimbSpeed = 3;
constexpr float kBounceSpeed = 9;
constexpr float kGravity = 0.5f;

} // namespace

Bird::Bird() : Sprite(path("n1.png")) {
    setPosition(kMiniGameSizeDevice.at(0.4, 0.5));
    run(forever(flipBook(path("n{}.png"), {1, 2, 3}, 0.1f)));
}

float Bird::ceiling() {
    return windowSize().height - 100;
}

void Bird::takeOff() {
    state_ = State::Flying;
    speed_ = {kFlightSpeed, kClimbSpeed};
}

void Bird::step() {
    // A held bird is lifted to at least 3 and then loses 0.5 to gravity, so it climbs 2.5 a frame.
    // The larger speed wins, so holding does not cut a bounce's 9 short.
    if (holding_)
        speed_.y = std::max(speed_.y, kClimbSpeed);
    if (state_ == State::Flying)
        speed_.y -= kGravity;
    setPosition(position() + speed_);

    // At the ceiling the hold is dropped, so the bird falls until a new touch.
    if (y() > ceiling() - height() / 2) {
        holding_ = false;
    } else if (y() + speed_.y < height() / 2) {
        state_ = State::Down;
        stopAllActions();
    }
}

void Bird::bounce() {
    speed_.y = kBounceSpeed;
}

void Bird::stun() {
    loseControl();
    speed_.x = 0;
    stopAllActions();
    setPicture(path("n4.png"));
    addSprite(parent(), path("dian1.png"), position(), 2)
        ->run(sequence(flipBook(path("dian{}.png"), {1, 2, 1, 2}, 0.1f), fadeOut(0.2f), removeSelf()));
}
