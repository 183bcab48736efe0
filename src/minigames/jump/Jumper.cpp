#include "minigames/jump/Jumper.h"

#include "minigames/frame/GameEffects.h"
#include "minigames/frame/MiniGameUi.h"

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto path = MiniGameUtil::getJumpPath;
constexpr float kGravity = 0.25f;
constexpr float kBounceSpeed = 8;
constexpr float kJumpSpeed = 9;
constexpr double kFullTilt = 0.6;
constexpr double kSpeedPerTilt = 12.5;

} // namespace

Jumper::Jumper() : Sprite(path("dh1.png")), speed_(0, kBounceSpeed) {
    setPosition(kMiniGameSizeDevice.at(0.5, 0.08));
    playBounce();
}

void Jumper::steer(double tilt) {
    speed_.x = static_cast<float>(std::clamp(tilt, -kFullTilt, kFullTilt) * kSpeedPerTilt);
}

void Jumper::step() {
    speed_.y -= kGravity;
    if (!isFlying() && speed_.y <= -kBounceSpeed)
        return leaveGround();
    if (speed_.y >= 0)
        fallStart_.reset();
    else if (isFlying() && !fallStart_)
        fallStart_ = y();

    const Point next = position() + speed_;
    setPosition({next.x > kWidth ? 0 : next.x < 0 ? kWidth : next.x, next.y});
}

void Jumper::leaveGround() {
    playWhackSound("normal");
    if (state_ == State::Armed) {
        state_ = State::Flying;
        speed_.y = 2 * kJumpSpeed;
    } else {
        speed_.y = kBounceSpeed;
        playBounce();
    }
}

void Jumper::playBounce() {
    run(flipBook(path("dh{}.png"), {1, 2, 3, 4, 5}, 0.1f));
}

void Jumper::spring() {
    speed_.y = std::max(speed_.y, kJumpSpeed);
    run(flipBook(path("dh{}.png"), {5, 4, 5}, 0.05f));
    playWhackSound("normal");
}

bool Jumper::hasFallen() const {
    return fallStart_ && *fallStart_ - y() > kHeight;
}
