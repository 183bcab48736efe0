// A sprite or a label with a coloured outline and a drop shadow. The outline is the sprite's silhouette,
// stamped around a circle.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"

struct Outline {
    float borderWidth = 0; ///< In points; 0 is no outline.
    engine::Color borderColor = engine::colors::black;
    engine::Point shadowOffset; ///< (0, 0) is no shadow.
    engine::Color shadowColor = engine::colors::black;

    bool operator==(const Outline&) const = default;
};

class OutlinedSprite : public engine::Sprite {
public:
    /// More `stamps` give a rounder outline. `sprite` may be null.
    OutlinedSprite(engine::Sprite* sprite, const Outline& outline, int stamps);

    engine::Sprite* getSprite() const { return sprite_; }
    void setSprite(engine::Sprite* sprite);
    /// Draws the outline and the shadow anew, after the sprite's picture or text has changed.
    void reload();

    // A setter that changes nothing draws nothing.

    float getBorderWidth() const { return outline_.borderWidth; }
    void setBorderWidth(float width) { change(outline_.borderWidth, width); }
    engine::Color getBorderColor() const { return outline_.borderColor; }
    void setBorderColor(engine::Color color) { change(outline_.borderColor, color); }
    engine::Point getShadowOffset() const { return outline_.shadowOffset; }
    void setShadowOffset(engine::Point offset) { change(outline_.shadowOffset, offset); }
    engine::Color getShadowColor() const { return outline_.shadowColor; }
    void setShadowColor(engine::Color color) { change(outline_.shadowColor, color); }

    /// Null when there is no outline, or no shadow.
    engine::RenderTexture* getBorderRenderTexture() const { return border_; }
    engine::RenderTexture* getShadowRenderTexture() const { return shadow_; }

private:
    template <class T>
    void change(T& setting, T value) {
        if (std::exchange(setting, value) != value)
            reload();
    }
    engine::RenderTexture* drawBorder() const;

    engine::Ref<engine::Sprite> sprite_;
    engine::Ref<engine::RenderTexture> border_;
    engine::Ref<engine::RenderTexture> shadow_;
    Outline outline_;
    int stamps_;
};

namespace vx {

/// An outlined text, for the titles and counters of the sticker book.
class Sticker : public OutlinedSprite {
public:
    static Sticker* create(engine::Label* label, const Outline& outline) {
        return engine::make<Sticker>(label, outline);
    }
    Sticker(engine::Label* label, const Outline& outline) : OutlinedSprite(label, outline, 9) {}

    /// Changes the label's text, and the outline with it.
    void setText(std::string_view text);
};

} // namespace vx
