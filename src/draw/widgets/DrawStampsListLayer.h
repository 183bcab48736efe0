// The grid of the stamps. It has room for six rows of four, and fills them from the top.
#pragma once

#include "draw/widgets/ChoiceControl.h"

namespace PintraDraw {

class DrawStampsListLayer : public ChoiceControl {
public:
    static DrawStampsListLayer* create(float width, float height) {
        return engine::make<DrawStampsListLayer>(engine::Size{width, height});
    }
    explicit DrawStampsListLayer(engine::Size size);
};

} // namespace PintraDraw
