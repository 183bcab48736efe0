// One kind of pick-up of the break-out game, of which a game has three. One that the paddle misses falls for
// ever, and so is the last of its kind.
#pragma once

#include "engine/scene/Sprite.h"

class PropElement : public engine::Sprite {
public:
    explicit PropElement(std::string_view picture);

    bool canDrop() const { return left_ > 0 && !isVisible(); }
    void drop(engine::Point from);
    /// Moves on by one frame. True if the paddle has caught it.
    bool fallOnto(const engine::Node* paddle);

private:
    int left_ = 3;
};
