// Covers the screen with a picture of its mask node, and cuts a lens-shaped hole into it. The lens can drift,
// and stays on the screen and under the banner. The mask is painted again only when the lens moves.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"

class MagnifierMaskLayer : public engine::Layer {
public:
    /// `eraser` is the picture of the hole, which starts in the middle. The mask is not put on the stage.
    static MagnifierMaskLayer* create(engine::Node* mask, std::string_view eraser) {
        return engine::make<MagnifierMaskLayer>(mask, eraser);
    }
    MagnifierMaskLayer(engine::Node* mask, std::string_view eraser);

    /// The lens has drifted.
    engine::Callback<> magnifierUpdatePosition;

    engine::Size getMagnifierSize() const { return eraser_->size(); }
    engine::Point getMagnifierPosition() const { return eraser_->position(); }
    void setMagnifierPosition(engine::Point position);
    /// In points a second.
    void setSpeed(engine::Point speed) { speed_ = speed; }

protected:
    void update(float seconds) override;

private:
    engine::Ref<engine::Node> mask_;
    engine::Ref<engine::Sprite> eraser_;
    engine::RenderTexture* sheet_;
    engine::Point speed_;
    float bannerHeight_;
};
