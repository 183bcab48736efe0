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
    setPosition({std::clamp(wanted.x, court.x + width() / 2, court.right() - width() / 2),
                 std::min(wanted.y, court.top() - height() / 2)});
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
