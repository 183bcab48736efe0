// A node that shows a picture, with its anchor in the middle.
#pragma once

#include "engine/backend/Blend.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

class Sprite : public Node {
public:
    /// Never null: a picture that does not load is logged, and the sprite is empty.
    static Sprite* create(std::string_view picture) { return make<Sprite>(picture); }
    static Sprite* create(const Picture& picture = {}) { return make<Sprite>(picture); }
    explicit Sprite(std::string_view picture);
    explicit Sprite(const Picture& picture = {});

    const Picture& picture() const { return picture_; }
    /// The sprite takes the picture's size.
    void setPicture(std::string_view name);
    void setPicture(const Picture& picture);
    /// Shows only this part of the texture (in points, from its top left), and takes its size.
    void setTextureRect(Rect rect);

    /// Flips the picture in place; children are not affected.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    std::string_view shownPicture() const override { return picture_.name; }

protected:
    void draw(Canvas& canvas, const Transform& toCanvas) override;

private:
    Picture picture_;
    Blend blend_ = Blend::Normal;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
