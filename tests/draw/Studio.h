// Finding the studio's nodes on the screen.
#pragma once

#include "draw/DrawScene.h"
#include "support/Play.h"

inline PintraDraw::DrawScene* studio() {
    return findNode<PintraDraw::DrawScene>();
}

inline PintraDraw::DrawPenCanvas* penCanvas() {
    return studio()->getDrawPenCanvas();
}

/// What a texture holds at a point, counted from its bottom left.
inline engine::Color paintAt(engine::RenderTexture* texture, engine::Point point) {
    constexpr int kDensity = engine::Texture::kDensity;
    return texture->image().at(point.x * kDensity, (texture->height() - point.y) * kDensity);
}

inline engine::Color paintAt(engine::Point point) {
    return paintAt(penCanvas()->getRenderTexture(), point);
}
