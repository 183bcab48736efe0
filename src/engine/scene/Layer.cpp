/*
 * Keeps a layer's registration with the keypad and the accelerometer in step with its two switches
 * and with its being on stage.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(windowSize());
    setAnchor(anchor::center);
    setIgnoresAnchor(true);
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    listenToDevices(isOnStage());
}

void Layer::setAccelerometerEnabled(bool enabled) {
    accelerometerEnabled_ = enabled;
    listenToDevices(isOnStage());
}

void Layer::listenForInput(bool listening) {
    Node::listenForInput(listening);
    listenToDevices(listening);
}

void Layer::listenToDevices(bool listening) {
    if (listening && keypadEnabled_)
        keypad().add(this);
    else
        keypad().remove(this);

    if (listening && accelerometerEnabled_)
        accelerometer().setHandler(this);
    else if (accelerometer().handler() == this)
        accelerometer().setHandler(nullptr);
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    auto* layer = create(color);
    layer->setSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // `setColor` keeps the node's old alpha, so the colour's own alpha has to be set separately.
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toCanvas) {
    canvas.fill(toCanvas, {{}, size()}, tint());
}

} // namespace engine
