/*
 * Turns the finger's x along the track into a value, and the value into the thumb's place.
 * `setValue` does both clamping and placing, so code and touches share it, but the callback runs
 * from `touchMoved` alone.
 */
#include "engine/widget/Slider.h"

#include "engine/widget/ControlButton.h"

namespace engine {

Slider::Slider(Size track, std::string_view thumb) : thumb_(addChild(Sprite::create(thumb))) {
    setSize(track);
    setValue(0);
    takeTouches(ControlButton::kTouchPriority);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    thumb_->setPosition(size().at(value_, 0.5));
}

Rect Slider::touchArea() const {
    // The thumb sticks out at both ends.
    return Rect::around(size().center(), {width() + thumb_->width(), std::max(height(), thumb_->height())});
}

bool Slider::touchBegan(const Touch& touch) {
    // An empty track is refused before a press begins, because `touchMoved` divides by the width.
    if (size().isEmpty() || !beginPress(touch))
        return false;
    // The thumb jumps to the finger at once. This needs the press begun above.
    touchMoved(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    if (!isPressedBy(touch))
        return;
    const float before = value_;
    setValue(toLocal(touch.location).x / width());
    if (value_ != before)
        changed_(value_);
}

void Slider::touchEnded(const Touch& touch) {
    if (isPressedBy(touch))
        endPress();
}

} // namespace engine
