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
