// Shows its children only where a stencil picture is opaque.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ClippingNode : public Node {
public:
    /// The stencil is placed like a child, but is not one and does not show.
    static ClippingNode* create(Sprite* stencil) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Sprite* stencil);

    Sprite* stencil() const { return stencil_; }

    std::optional<Rect> clip() const override { return stencil_->boundingBox(); }

protected:
    void drawWithChildren(Canvas& canvas, const Transform& toCanvas) override;

private:
    Ref<Sprite> stencil_;
    Ref<Texture> scratch_; ///< As large as the stencil's picture.
};

} // namespace engine
