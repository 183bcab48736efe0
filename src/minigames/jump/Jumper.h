// The jump game's hero. It bounces on the spot until it is armed, and leaps from the bottom of that bounce.
// Speeds are points a frame.
#pragma once

#include "engine/scene/Sprite.h"

class Jumper : public engine::Sprite {
public:
    Jumper();

    void arm() { state_ = State::Armed; }
    /// In g; positive is to the right.
    void steer(double tilt);
    /// Moves on by one frame.
    void step();
    /// Off a platform. It never slows the jumper down.
    void spring();

    bool isFlying() const { return state_ == State::Flying; }
    /// More than a screen below where its fall began.
    bool hasFallen() const;
    float climbSpeed() const { return speed_.y; }

private:
    enum class State { Bouncing, Armed, Flying };

    void leaveGround();
    void playBounce();

    State state_ = State::Bouncing;
    engine::Point speed_;
    std::optional<float> fallStart_;
};
