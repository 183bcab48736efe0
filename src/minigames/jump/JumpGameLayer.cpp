#include "minigames/jump/JumpGameLayer.h"

#include "engine/action/Actions.h"
#include "engine/scene/PictureCache.h"
#include "minigames/frame/Draws.h"
#include "minigames/frame/GameEffects.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/jump/Patterns.h"

#include <fmt/core.h>

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto path = MiniGameUtil::getJumpPath;

float randomCloudX() {
    return kWidth * (0.3f + randomFraction() * 0.4f);
}

} // namespace

JumpGameLayer::JumpGameLayer() : jumper_(addChild(make<Jumper>(), 2)), base_(kHeight / 2) {
    MiniGameUtil::scaleLayerToMiddleBottom(this);
    setAccelerometerEnabled(true);
    run(follow(jumper_, {0, 0, kWidth, 100 * kHeight}, windowSize().at(0.5, 0.4)));
    InitMatrix();
    addClouds();
}

void JumpGameLayer::InitMatrix() {
    while (base_ - jumper_->y() < kHeight)
        InitOneMatrix(jump::choosePattern(base_));
}

void JumpGameLayer::InitOneMatrix(int pattern) {
    const Size platform = pictures().sizeOf(path("d10.png"));
    for (const Point centre : jump::layOutPattern(pattern, base_, platform)) {
        platforms_.push_back(
            addSprite(this, path(fmt::format("d{}.png", createRandomInt(1, 16))), centre, 1));
        base_ = centre.y;
    }
    base_ += jump::gapAbove(base_) + platform.height;
}

void JumpGameLayer::addClouds() {
    float level = kHeight / 2;
    for (int left = createRandomInt(2, 4); left > 0; --left) {
        auto* cloud = addSprite(this, path(fmt::format("yun{}.png", createRandomInt(2, 4))), {});
        level += randomFraction() * kHeight / 2 + cloud->height();
        cloud->setPosition({randomCloudX(), level});
        clouds_.push_back(cloud);
    }
}

void JumpGameLayer::step() {
    InitMatrix();
    jumper_->step();
    if (!jumper_->isFlying())
        return;
    std::erase_if(platforms_, [this](Sprite* platform) { return usePlatform(platform); });
    for (auto* cloud : clouds_)
        moveCloud(cloud);
}

bool JumpGameLayer::usePlatform(Sprite* platform) {
    if (overlap(platform, jumper_))
        jumper_->spring();
    else if (platform->y() >= jumper_->y() - 0.8f * kHeight)
        return false;
    platform->removeFromParent();
    return true;
}

/// Clouds keep half the jumper's pace, which makes them look far away.
void JumpGameLayer::moveCloud(Sprite* cloud) const {
    if (cloud->y() < jumper_->y() - 0.6f * kHeight) {
        cloud->setX(randomCloudX());
        cloud->setY(cloud->y() + 1.2f * kHeight + randomFraction() * kWidth / 2);
    } else if (jumper_->y() >= kHeight / 2) {
        cloud->setY(cloud->y() + jumper_->climbSpeed() / 2);
    }
}
