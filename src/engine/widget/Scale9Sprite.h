// A picture that `setSize` stretches without bending its corners. It is cut in thirds both ways.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class Scale9Sprite : public Sprite {
public:
    static Scale9Sprite* create(std::string_view picture) { return make<Scale9Sprite>(picture); }
    static Scale9Sprite* create(const Picture& picture) { return make<Scale9Sprite>(picture); }
    using Sprite::Sprite;

protected:
    void draw(Canvas& canvas, const Transform& toCanvas) override;
};

} // namespace engine
