/*
 * Draws the children into a scratch texture laid out in the stencil's own coordinates, masks them
 * there with the stencil, and draws the result where the stencil stands.
 */
#include "engine/effect/ClippingNode.h"

#include "engine/scene/Canvas.h"

namespace engine {

ClippingNode::ClippingNode(Sprite* stencil) : stencil_(stencil) {
    stencil->setBlend(Blend::Mask);
    if (!stencil->size().isEmpty())
        scratch_ = Texture::target(stencil->size());
}

void ClippingNode::drawWithChildren(Canvas& canvas, const Transform& toCanvas) {
    // An empty stencil has no scratch texture, and a flat one has no usable inverse, so nothing
    // shows.
    if (!scratch_ || stencil_->transform().isFlat())
        return;
    const Rect whole{{}, scratch_->size()};
    const Transform toStencil = stencil_->transform().inverse();

    canvas.pushTarget(scratch_, whole.size());
    canvas.clear(colors::clear);
    Node::drawWithChildren(canvas, toStencil);
    // Comes after the children, because its mask blend works on what the target already holds.
    stencil_->visit(canvas, toStencil);
    canvas.popTarget();
    canvas.drawQuad(toCanvas * stencil_->transform(), whole, scratch_, whole, colors::white);
}

} // namespace engine
