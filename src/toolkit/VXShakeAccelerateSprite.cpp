/*
 * Turns accelerometer readings and taps into one delegate call, `report`. Readings only set
 * `shaking_`, and `update` reports while it holds, so the rate follows the steps and not the
 * sensor. The hint's arrows run on a timer of their own.
 */
#include "toolkit/VXShakeAccelerateSprite.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {

/// In g, on any axis. Gravity alone reads 1.
constexpr double kShakeStrength = 1.5;
/// How far the arrows sink, a point a step.
constexpr int kArrowRange = 30;

} // namespace

VXShakeAccelerateSprite::VXShakeAccelerateSprite(std::string_view picture,
                                                 VXShakeAccelerateSpriteDelegate* delegate)
    : Sprite(picture), delegate_(delegate) {
    setTouchPriority(priority::kTool);
    setTouchMode(TouchMode::Sharing);
}

void VXShakeAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == listening_)
        return;
    listening_ = enabled;
    shaking_ = false; // A shake from before must not count when it listens again.
    // Off the stage only the flag changes, and `onEnter` registers the handler from it.
    if (isOnStage())
        accelerometer().setHandler(enabled ? this : nullptr);
}

void VXShakeAccelerateSprite::onEnter() {
    if (listening_)
        accelerometer().setHandler(this);
    scheduleUpdate();
}

// `listening_` keeps its value, so the sprite listens again when it comes back.
void VXShakeAccelerateSprite::onExit() {
    accelerometer().setHandler(nullptr);
    unscheduleUpdate();
}

// The strongest axis decides: (0.2, -1.6, 0.3) gives 1.6 and counts. The next weaker reading ends
// the shake.
void VXShakeAccelerateSprite::didAccelerate(const Acceleration& reading) {
    if (listening_)
        shaking_ =
            std::max({std::abs(reading.x), std::abs(reading.y), std::abs(reading.z)}) >= kShakeStrength;
}

void VXShakeAccelerateSprite::update(float) {
    if (listening_ && shaking_)
        report();
}

bool VXShakeAccelerateSprite::touchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location))
        return true;
    // A tap stands in for the shake, so `update` must stop reporting.
    // `setAccelerometerEnabled(true)` starts it again.
    listening_ = false;
    stopAccelerateTipAction();
    const auto up = moveBy(0.2f, {0, 15});
    const auto down = moveBy(0.2f, {0, -15});
    // Up 15, down 30, up 15: each round ends where it began, and the two take 1.6 s.
    run(repeat(2, sequence(up, down, down, up)));
    report();
    return true;
}

void VXShakeAccelerateSprite::report() {
    if (delegate_)
        delegate_->startOrResumeShakeOutFlour(this);
}

void VXShakeAccelerateSprite::startAccelerateTipAction() {
    if (!parent())
        return;
    stopAccelerateTipAction();
    arrows_ = {addSprite(parent(), "tool_jt_1.png", position() + size().at(-0.6, 0), 2),
               addSprite(parent(), "tool_jt_2.png", position() + size().at(0.6, 0.2), 2)};
    arrowSteps_ = 0;
    schedule("arrows", 0.01f, {this, &VXShakeAccelerateSprite::moveArrows});
}

void VXShakeAccelerateSprite::stopAccelerateTipAction() {
    unschedule("arrows");
    for (Sprite* arrow : arrows_)
        if (arrow)
            arrow->setVisible(false);
}

// Steps 0 to 29 sink and 30 to 59 rise, so the arrows are back at their start after 60.
void VXShakeAccelerateSprite::moveArrows() {
    const bool sinking = arrowSteps_ < kArrowRange;
    arrowSteps_ = (arrowSteps_ + 1) % (2 * kArrowRange);
    for (Sprite* arrow : arrows_)
        if (arrow)
            arrow->setY(arrow->y() + (sinking ? -1 : 1));
}
