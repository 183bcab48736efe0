/*
 * Centres a picture in the layer and scales it to cover.
 */
#include "toolkit/WQBgLayer.h"

#include "engine/scene/PictureCache.h"
#include "toolkit/Layout.h"

using namespace engine;

WQBgLayer::WQBgLayer(std::string_view file) : WQBgLayer(pictures().get(file)) {}

WQBgLayer::WQBgLayer(const Picture& picture) : background_(addChild(Sprite::create(picture))) {
    background_->setPosition(size().center());
    // Measured from the design size, not from the picture's own, which `getLScale` uses.
    background_->setScale(fillScale(kSizeDevice, size()));
}

float WQBgLayer::getLScale() const {
    return fitScale(background_->size(), size());
}
