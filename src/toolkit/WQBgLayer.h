// The picture behind a scene. It is drawn for the design size, and scaled to cover the window.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class WQBgLayer : public engine::Layer {
public:
    static WQBgLayer* layerWithFile(std::string_view file) { return engine::make<WQBgLayer>(file); }
    static WQBgLayer* layerWithTexture(const engine::Picture& picture) {
        return engine::make<WQBgLayer>(picture);
    }
    explicit WQBgLayer(std::string_view file);
    explicit WQBgLayer(const engine::Picture& picture);

    void setBackground(std::string_view file) { background_->setPicture(file); }
    void setBackground(const engine::Picture& picture) { background_->setPicture(picture); }
    const engine::Picture& getBackgroundTexture() const { return background_->picture(); }
    engine::Sprite* getBackgroundSprite() const { return background_; }

    /// The scale at which the whole picture would fit into the layer.
    float getLScale() const;

private:
    engine::Sprite* background_;
};
