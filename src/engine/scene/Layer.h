// Nodes as large as the window. They scale about their centre, and ignore their anchor for positioning until
// told otherwise.
#pragma once

#include "engine/input/Accelerometer.h"
#include "engine/input/Keypad.h"
#include "engine/scene/Node.h"

namespace engine {

/// Holds a screen's content, and may listen to the keys and the accelerometer.
class Layer : public Node, public KeypadHandler, public AccelerometerHandler {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    void setKeypadEnabled(bool enabled);
    void setAccelerometerEnabled(bool enabled);

protected:
    void listenForInput(bool listening) override;

private:
    void listenToDevices(bool listening);

    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    /// The colour's alpha is the layer's opacity.
    static ColorLayer* create(Color color = colors::clear) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size);
    explicit ColorLayer(Color color = colors::clear);

protected:
    void draw(Canvas& canvas, const Transform& toCanvas) override;
};

} // namespace engine
