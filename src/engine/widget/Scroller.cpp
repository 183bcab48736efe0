/*
 * A small state machine around `offset_`. `grab` holds it, `dragTo` starts dragging past the
 * slack, and `release` lets it coast until `coast` or `glide` brings it to rest through `moveTo`.
 * `step` has to be called regularly, as it also measures the finger's speed during a drag.
 */
#include "engine/widget/Scroller.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kOverpull = 0.4f;       // The share of a drag that counts beyond an end.
constexpr float kSpeedSmoothing = 0.4f; // The weight of the latest step in the finger's speed.
constexpr float kTopSpeed = 2500;
constexpr float kRestingSpeed = 12;
// The share of the speed lost in a second is 1 - exp(-friction).
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 36;
constexpr float kSpringBackSeconds = 0.25f;

} // namespace

void Scroller::setHeights(float view, float content) {
    // A view of 100 with content of 300 rests between -200 and 0. Content of 60 gives 40 for both
    // ends. `lowest_` never exceeds `highest_`, as `std::clamp` requires.
    lowest_ = view - content;
    highest_ = std::max(lowest_, 0.f);
    if (motion_ == Motion::Resting)
        offset_ = clamped(offset_);
}

float Scroller::clamped(float offset) const {
    return std::clamp(offset, lowest_, highest_);
}

void Scroller::moveTo(float offset, float seconds) {
    if (seconds <= 0)
        offset_ = clamped(offset);
    // A held finger keeps control: a jump has already changed the offset, but a timed move is
    // dropped.
    if (isHeld())
        return;
    glide_ = {offset_, clamped(offset), 0, seconds};
    motion_ = seconds > 0 ? Motion::Gliding : Motion::Resting;
}

void Scroller::grab(float position) {
    motion_ = Motion::Held;
    speed_ = 0;
    finger_ = fingerAtLastStep_ = position;
}

void Scroller::dragTo(float position) {
    const float moved = position - finger_;
    if (motion_ == Motion::Held && std::abs(moved) > kTapSlack)
        motion_ = Motion::Dragging;
    if (!isDragging())
        return;
    // Left alone within the slack, so the first drag catches up: after a grab at 100, 104 does
    // nothing and 107 moves by 7.
    finger_ = position;

    // Measured as if nothing resisted, so that the content comes back along the way it went.
    const float pulled = clamped(offset_) + (offset_ - clamped(offset_)) / kOverpull + moved;
    // At 20 beyond the end the finger has really pulled 20 / 0.4 = 50. Another 10 make 60, shown
    // as 24.
    offset_ = clamped(pulled) + (bounces_ ? (pulled - clamped(pulled)) * kOverpull : 0);
}

void Scroller::release() {
    if (!isHeld())
        return;
    // Beyond an end the speed is dropped, so the next step starts the spring back at once.
    speed_ = offset_ == clamped(offset_) ? std::clamp(speed_, -kTopSpeed, kTopSpeed) : 0;
    motion_ = Motion::Coasting;
}

bool Scroller::step(float seconds) {
    const float before = offset_;
    if (isDragging() && seconds > 0) {
        // From rest, 10 points in 0.02 seconds measure 500 and count as 200. A finger that stops
        // before lifting loses 40% of its speed each step.
        speed_ = std::lerp(speed_, (finger_ - fingerAtLastStep_) / seconds, kSpeedSmoothing);
        fingerAtLastStep_ = finger_;
    } else if (motion_ == Motion::Coasting) {
        coast(seconds);
    } else if (motion_ == Motion::Gliding) {
        glide(seconds);
    }
    return offset_ != before;
}

void Scroller::coast(float seconds) {
    if (std::abs(speed_) < kRestingSpeed) {
        moveTo(offset_, offset_ == clamped(offset_) ? 0 : kSpringBackSeconds);
        return;
    }
    offset_ += speed_ * seconds;
    const bool beyondEnd = offset_ != clamped(offset_);
    speed_ *= std::exp(-(beyondEnd ? kFrictionBeyondEnd : kFriction) * seconds);
    if (beyondEnd && !bounces_)
        moveTo(offset_);
}

void Scroller::glide(float seconds) {
    glide_.elapsed += seconds;
    const float left = std::max(0.f, 1 - glide_.elapsed / glide_.seconds);
    // Squaring slows the end: half way through the time, a quarter of the distance is left.
    offset_ = std::lerp(glide_.to, glide_.from, left * left);
    if (left == 0)
        moveTo(offset_);
}

} // namespace engine
