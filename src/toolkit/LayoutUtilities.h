// The layout functions under the names that the scenes know. The utility classes of the toolkit, the mini
// games and the sticker book all derive from this one.
#pragma once

#include "engine/scene/Director.h"
#include "toolkit/Layout.h"

#include <string>

struct LayoutUtilities {
    /// A picture of `size` scaled by this covers the window.
    static float calculateFillScaleTimes(engine::Size size = kSizeDevice) {
        return fillScale(size, engine::windowSize());
    }

    static void scaleLayerToLeftbottom(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::bottomLeft, size);
    }
    static void scaleLayerToMiddleBottom(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::bottom, size);
    }
    static void scaleLayerToRightTop(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::topRight, size);
    }
};

namespace vx {

struct Utilities : LayoutUtilities {
    /// The first step of start-up. The store opens by itself, so there is nothing to prepare.
    static void createStorage() {}
};

} // namespace vx
