// The bird game's hero. It glides level until it takes off; from then on it falls unless it is held up.
// Speeds are points a frame.
#pragma once

#include "engine/scene/Sprite.h"

class Bird : public engine::Sprite {
public:
    Bird();

    void takeOff();
    /// Moves on by one frame.
    void step();

    /// Whether a finger is down. It counts only while the player has control.
    void hold(bool holding) { holding_ = holding && controlled_; }
    void loseControl() { controlled_ = holding_ = false; }
    /// Off a balloon.
    void bounce();
    /// It stops, and drops straight down.
    void stun();

    bool isStunned() const { return speed_.x == 0; }
    bool hasLanded() const { return state_ == State::Down; }

    /// Nothing flies above this, which keeps the display clear.
    static float ceiling();

private:
    enum class State { Waiting, Flying, Down };

    State state_ = State::Waiting;
    engine::Point speed_{2, 0};
    bool controlled_ = true;
    bool holding_ = false;
};
