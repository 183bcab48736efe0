// The outlined, shadowed titles of the studio's menus.
#pragma once

#include "toolkit/OutlinedSprite.h"

namespace PintraDraw {

class ZXSticker : public OutlinedSprite {
public:
    static ZXSticker* create(engine::Sprite* sprite, const Outline& outline) {
        return engine::make<ZXSticker>(sprite, outline);
    }
    ZXSticker(engine::Sprite* sprite, const Outline& outline) : OutlinedSprite(sprite, outline, 18) {}

    /// Colours the sprite, the outline and the shadow too.
    void setColor(engine::Color color) override {
        OutlinedSprite::setColor(color);
        for (engine::Node* layer : children())
            layer->setColor(color);
    }
};

} // namespace PintraDraw
