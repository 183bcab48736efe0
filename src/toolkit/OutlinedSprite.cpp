/*
 * Stacks a shadow, an outline and the sprite itself as children of one node. The outline is
 * stamped from the sprite's silhouette, and the shadow is the silhouette of the outlined result,
 * so the outline has to be drawn first. Each change goes through a reload, which draws both
 * textures anew and sets the size.
 */
#include "toolkit/OutlinedSprite.h"

using namespace engine;

namespace {

Size wholePoints(double width, double height) {
    return {std::trunc(width), std::trunc(height)};
}

/// `color` where the sprite's picture is opaque, and clear elsewhere.
RenderTexture* silhouette(const Sprite& sprite, Color color) {
    // A second sprite does the painting, so the original keeps its blend, position and parent. The
    // flips are copied so that the silhouette matches what is shown.
    auto* stencil = Sprite::create(sprite.picture());
    stencil->setFlipX(sprite.isFlipX());
    stencil->setFlipY(sprite.isFlipY());
    stencil->setBlend(Blend::Mask);

    auto* result = RenderTexture::create(wholePoints(sprite.width(), sprite.height()));
    stencil->setPosition(result->size().center());
    result->clear(color);
    result->paint({stencil});
    return result;
}

} // namespace

OutlinedSprite::OutlinedSprite(Sprite* sprite, const Outline& outline, int stamps)
    : sprite_(sprite), outline_(outline), stamps_(stamps) {
    reload();
}

void OutlinedSprite::setSprite(Sprite* sprite) {
    // A reload removes just the shadow and the border, so the old sprite has to leave here.
    if (sprite_)
        sprite_->detach();
    sprite_ = sprite;
    reload();
}

void OutlinedSprite::reload() {
    for (Node* layer : std::initializer_list<Node*>{shadow_, border_})
        if (layer)
            layer->removeFromParent();
    shadow_ = border_ = nullptr;
    setSize({});
    if (!sprite_)
        return;

    const Point offset = outline_.shadowOffset;
    const bool hasPicture = !sprite_->size().isEmpty();
    if (hasPicture && outline_.borderWidth != 0)
        border_ = drawBorder();
    const Sprite* outlined = border_ ? border_.get() : sprite_.get();
    // A 100 by 50 sprite with a border of 4 gives 108 by 58. A shadow offset of (6, -4) then makes
    // it 114 by 62.
    setSize(outlined->size());
    if (hasPicture && offset != Point{}) {
        shadow_ = silhouette(*outlined, outline_.shadowColor);
        setSize({shadow_->width() + std::trunc(std::abs(offset.x)),
                 shadow_->height() + std::trunc(std::abs(offset.y))});
    }

    // Each layer moves by half the offset, the shadow one way and the rest the other, so the pair
    // stays centred. For (6, -4) the shadow is at (3, -2) from the centre and the sprite at (-3,
    // 2).
    const auto stack = [this](Node* layer, Point shift, int z) {
        if (!layer)
            return;
        layer->setVisible(sprite_->isVisible());
        layer->setPosition(size().center() + shift / 2);
        addChild(layer, z);
    };
    stack(shadow_, offset, 1);
    stack(border_, -offset, 2);
    stack(sprite_, -offset, 3);
}

RenderTexture* OutlinedSprite::drawBorder() const {
    const float radius = outline_.borderWidth;
    auto* stamp = silhouette(*sprite_, outline_.borderColor);
    auto* border =
        RenderTexture::create(wholePoints(stamp->width() + 2 * radius, stamp->height() + 2 * radius));
    border->paint([&](Canvas& canvas) {
        for (int i = 0; i < stamps_; ++i) {
            const float angle = toRadians(360.f * i / stamps_);
            // The 1 shifts the circle so that the stamp moves between 0 and twice the radius on
            // each axis, which is the room the texture adds. The first stamp touches the top edge.
            stamp->setPosition(stamp->size().center() +
                               Point{1 + std::sin(angle), 1 + std::cos(angle)} * radius);
            canvas.draw(stamp);
        }
    });
    return border;
}

// Does nothing if the sprite is null or not a label.
void vx::Sticker::setText(std::string_view text) {
    if (auto* label = dynamic_cast<Label*>(getSprite())) {
        label->setText(text);
        reload();
    }
}
