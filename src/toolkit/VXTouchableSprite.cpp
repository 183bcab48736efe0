/*
 * Follows one finger from pick-up to release. `finger_` is set while the sprite is held, and both
 * moves and the final report depend on it, so clearing it ends a drag silently.
 */
#include "toolkit/VXTouchableSprite.h"

#include "toolkit/TouchPriority.h"

using namespace engine;

namespace {
constexpr float kSmallestSide = 30;
}

VXTouchableSprite::VXTouchableSprite(std::string_view picture, VXTouchableSpriteDelegate* delegate)
    : Sprite(picture), delegate_(delegate) {
    takeTouches(priority::kTool);
}

Rect VXTouchableSprite::getRect() const {
    // A rectangle that was set replaces this one entirely. Otherwise a 20 by 50 picture gets 30 by
    // 50 around its centre.
    return rect_.value_or(
        Rect::around(size().center(), {std::max(width(), kSmallestSide), std::max(height(), kSmallestSide)}));
}

void VXTouchableSprite::setTouchEnabled(bool enabled) {
    if (!enabled)
        finger_.reset();
    Sprite::setTouchEnabled(enabled);
}

bool VXTouchableSprite::touchBegan(const Touch& touch) {
    if (finger_ && finger_ != touch.finger)
        return false;
    if (!isShown() || !getRect().contains(toLocal(touch.location)))
        return false;
    finger_ = touch.finger;
    lastPoint_ = toParent(touch.location);
    if (delegate_)
        delegate_->didStartMovingSprite(this);
    return true;
}

void VXTouchableSprite::touchMoved(const Touch& touch) {
    if (!canMove_ || !finger_)
        return;
    const Point point = toParent(touch.location);
    // Only the finger's step is added, so the sprite does not jump to the finger.
    setPosition(position() + point - std::exchange(lastPoint_, point));
    if (delegate_)
        delegate_->didMoveSprite(this);
}

void VXTouchableSprite::touchEnded(const Touch& touch) {
    if (canMove_)
        touchCancelled(touch);
    else
        finger_.reset();
}

void VXTouchableSprite::touchCancelled(const Touch&) {
    // Cleared before the call, so one touch reports its end at most once.
    if (std::exchange(finger_, std::nullopt) && delegate_)
        delegate_->didEndMovingSprite(this);
}
