#include "minigames/breakout/Ball.h"

#include "minigames/frame/Draws.h"
#include "minigames/frame/MiniGameUtil.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {

constexpr float kSpeed = 4;

} // namespace

Ball::Ball() : Sprite(MiniGameUtil::getBreakOutPath("qiu.png")) {
    // A glow behind it, to be followed by eye; its hits go by its own picture alone.
    addSprite(this, MiniGameUtil::getBreakOutPath("qiu_glow.png"), kMiddle, -1);
    const float angle =
        toRadians(createRandomInt(0, 99) <= 49 ? createRandomInt(25, 75) : createRandomInt(115, 165));
    speed_ = Point{std::cos(angle), std::sin(angle)} * kSpeed;
}

void Ball::step(Rect court) {
    const Point wanted = position() + speed_;
    // Its centre is held clear of the sides and the top, and may go as low as it wants. In a court narrower
    // than the ball it stands against the right side.
    const float lowest = std::min(wanted.y, court.y);
    const Rect centres{court.x + width() / 2, lowest, court.width - width(),
                       court.top() - height() / 2 - lowest};
    setPosition(centres.hold(wanted));
    if (x() != wanted.x)
        speed_.x = -speed_.x;
    if (y() != wanted.y)
        speed_.y = -speed_.y;
    lost_ = y() < court.y;
}

void Ball::meetPaddle(const Node* paddle) {
    if (!boundingBox().intersects(paddle->boundingBox()))
        return;
    if (y() > paddle->boundingBox().top()) {
        speed_.y = -speed_.y;
        setY(y() + 0.1f * height());
    } else {
        lost_ = true;
    }
}

bool Ball::meetBrick(const Node* brick) {
    if (!boundingBox().intersects(brick->boundingBox()))
        return false;
    float& flipped = std::abs(y() - brick->y()) > brick->height() / 2 ? speed_.y : speed_.x;
    flipped = -flipped;
    return true;
}
