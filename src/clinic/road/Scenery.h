// The picture of a place, behind everything else.
#pragma once

#include "toolkit/Build.h"

/// Whatever its size, it is scaled to just cover the layer. What is added to it keeps its place in the
/// picture.
inline engine::Sprite* addScenery(engine::Node* layer, std::string_view picture) {
    auto* scenery = addSprite(layer, picture, kMiddle, -999);
    scenery->setScale(fillScale(scenery->size(), layer->size()));
    return scenery;
}

/// The same for a picture drawn taller than the design size, which stands on the layer's foot: on a short
/// screen its top is cut off, and it fills the width of any screen up to its own height.
inline engine::Sprite* addStandingScenery(engine::Node* layer, std::string_view picture) {
    auto* scenery = addSprite(layer, picture, fraction(0.5, 0), -999, engine::anchor::bottom);
    scenery->setScale(fillScale(scenery->size(), layer->size()));
    return scenery;
}
