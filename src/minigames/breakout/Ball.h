// A ball of the break-out game. It keeps its speed and its slope, and only ever flips a direction.
#pragma once

#include "engine/scene/Sprite.h"

class Ball : public engine::Sprite {
public:
    /// It starts upwards, to the left or the right.
    Ball();

    /// Moves on by one frame. It bounces off the court's sides and top, and is lost at its bottom.
    void step(engine::Rect court);
    /// If they touch, it bounces off the paddle's top, or is lost at its side.
    void meetPaddle(const engine::Node* paddle);
    /// True if it touches the brick, and so has bounced off it.
    bool meetBrick(const engine::Node* brick);

    bool isLost() const { return lost_; }

private:
    engine::Point speed_; ///< Points a frame.
    bool lost_ = false;
};
