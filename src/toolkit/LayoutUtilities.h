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
    /// A layer of `size` scaled by this fits inside the window.
    static float calculateFitScaleTimes(engine::Size size = kSizeDevice) {
        return fitScale(size, engine::windowSize());
    }

    static void scaleLayerToLeftbottom(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::bottomLeft, size);
    }
    static void scaleLayerToMiddleBottom(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::bottom, size);
    }
    static void scaleLayerToRightbottom(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::bottomRight, size);
    }
    static void scaleLayerToMiddleMiddle(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::center, size);
    }
    static void scaleLayerToLeftTop(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::topLeft, size);
    }
    static void scaleLayerToMiddleTop(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::top, size);
    }
    static void scaleLayerToRightTop(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::topRight, size);
    }

    static engine::Point getLocationByTouchesInNode(const engine::Touch& touch, const engine::Node* node) {
        return node->toLocal(touch.location);
    }
    static std::string convertIntToString(int number) { return std::to_string(number); }
};

namespace vx {

struct Utilities : LayoutUtilities {
    /// The first step of start-up. The store opens by itself, so there is nothing to prepare.
    static void createStorage() {}

    static void scaleLayerToLeftBottom(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::bottomLeft, size);
    }
    static void scaleLayerToRightBottom(engine::Node* layer, engine::Size size = kSizeDevice) {
        pinLayer(layer, engine::anchor::bottomRight, size);
    }
};

} // namespace vx
