/*
 * Shows one part of a texture as a single quad. Setting a picture or a texture rect also sets the
 * node's size, but drawing measures the quad by the picture's rect, so a size set later does not
 * stretch it here.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/PictureCache.h"

namespace engine {

Sprite::Sprite(std::string_view picture) : Sprite(pictures().get(picture)) {}

Sprite::Sprite(const Picture& picture) {
    setAnchor(anchor::center);
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
    setPicture(pictures().get(name));
}

void Sprite::setPicture(const Picture& picture) {
    picture_ = picture;
    setSize(picture.size());
}

void Sprite::setTextureRect(Rect rect) {
    picture_.rect = rect;
    setSize(rect.size());
}

void Sprite::draw(Canvas& canvas, const Transform& toCanvas) {
    if (!picture_)
        return;
    const Rect& rect = picture_.rect;
    // A flipped axis starts at the far edge and runs backwards: x 10 and width 20 become x 30 and
    // width -20.
    const Rect source{flipX_ ? rect.right() : rect.x, flipY_ ? rect.top() : rect.y,
                      flipX_ ? -rect.width : rect.width, flipY_ ? -rect.height : rect.height};
    canvas.drawQuad(toCanvas, {{}, rect.size()}, picture_.texture, source, tint(), blend_);
}

} // namespace engine
