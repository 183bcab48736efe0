// A picture that repeats without end, to the right or upwards, from its bottom-left corner. Only the copies
// in view are drawn.
#pragma once

#include "engine/scene/Sprite.h"

class EndlessStrip : public engine::Sprite {
public:
    enum class Direction { Right, Up };

    EndlessStrip(std::string_view picture, Direction direction);

private:
    void draw(engine::Canvas& canvas, const engine::Transform& toCanvas) override;

    Direction direction_;
};
