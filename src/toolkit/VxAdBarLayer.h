// The strip at the top of the screen on which the platform's banner lies.
#pragma once

#include "engine/scene/Layer.h"

/// Whether scenes show the strip. Once it is on it stays on, across launches.
bool VXGetWQIAPSceneUsingAdBarLayer();
void VXSetWQIAPSceneUsingAdBarLayer(bool used);

class VxAdBarLayer : public engine::Layer {
public:
    static VxAdBarLayer* create() { return engine::make<VxAdBarLayer>(); }

    /// Whether its scene should show it.
    bool getForceVisible() const { return forceVisible_; }
    void setForceVisible(bool visible) { forceVisible_ = visible; }

    /// The first call builds the strip. Every call turns the setting on.
    void setVisible(bool visible) override;

private:
    engine::Node* strip_ = nullptr;
    bool forceVisible_ = true;
};
