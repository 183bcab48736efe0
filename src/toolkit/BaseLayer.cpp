/*
 * Stacks a scene layer's parts by z: the background at -1, sub-layers where the caller puts them,
 * and the banner strip just above the curtain. Background and named layers are made on first use,
 * while the curtain exists from the start and is only shown and hidden.
 */
#include "toolkit/BaseLayer.h"

#include "bridge/ZQAD.h"
#include "engine/scene/PictureCache.h"
#include "toolkit/Build.h"

using namespace engine;

namespace vx {
namespace {
constexpr int kCoverZ = 999998;
constexpr int kAdStripZ = 999999;
} // namespace

void BackgroundLayer::setBackground(const Picture& picture) {
    if (!sprite_)
        sprite_ = addAt(this, Sprite::create(), kMiddle);
    sprite_->setPicture(picture);
    // Measured after the picture is changed, as the scale depends on the new size.
    sprite_->setScale(fillScale(sprite_->size(), windowSize()));
}

void BackgroundLayer::setBackground(std::string_view picture) {
    setBackground(pictures().get(picture));
}

CoverLayer::CoverLayer() {
    setIsSelfDismiss(false);
    setOpacity(255);
}

BaseLayer::BaseLayer() : cover_(addChild(CoverLayer::create(), kCoverZ)) {
    closeCutTaIn();
}

void BaseLayer::initAdLayer() {
    adHeight_ = ZQAD::getAdHeight();
    addAt(this, ColorLayer::create(colors::black, {width(), adHeight_}), {0, height() - adHeight_},
          kAdStripZ);
}

void BaseLayer::openCutTaIn(int opacity) {
    // Closing sets the opacity to 0, so opening with a negative value after that gives a clear
    // curtain that still blocks touches.
    if (opacity >= 0)
        cover_->setOpacity(opacity & 0xFF);
    cover_->setVisible(true);
}

void BaseLayer::closeCutTaIn() {
    cover_->setVisible(false);
    cover_->setOpacity(0);
}

void BaseLayer::setBackground(const Picture& picture) {
    if (!background_)
        background_ = addChild(BackgroundLayer::create(), -1);
    background_->setBackground(picture);
}

void BaseLayer::setBackground(std::string_view picture) {
    setBackground(pictures().get(picture));
}

Layer* BaseLayer::createLayer(int z, std::string_view name) {
    Weak<Layer>& layer = layers_[std::string(name)];
    // A remembered layer that was destroyed or moved to another parent is replaced by a new one.
    if (name.empty() || !layer || layer->parent() != this)
        layer = addChild(Layer::create(), z);
    else if (layer->z() != z)
        layer->setZ(z);
    return layer;
}

Layer* BaseLayer::pinned(int z, std::string_view name, Point side) {
    Layer* layer = createLayer(z, name);
    pinLayer(layer, side, vx::size);
    return layer;
}

} // namespace vx
