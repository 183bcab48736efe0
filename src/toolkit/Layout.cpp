/*
 * Converts between fractions and points, and pins scaled layers to the window. Conversions from
 * node to node go by way of world coordinates, and a null node on either side skips its step.
 */
#include "toolkit/Layout.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace {

Size sizeOf(const Node* node) {
    return node ? node->size() : windowSize();
}

} // namespace

void pinLayer(Node* layer, Point side, Size size) {
    const float scale = fitScale(size, windowSize());
    layer->setAnchor(anchor::bottomLeft);
    layer->setScale(scale);
    // The anchor is the bottom-left corner, so this is where that corner goes. With side (0.5, 1),
    // a 400 by 200 layer in an 800 by 600 window has scale 2 and lands at (400, 600) - (400, 400)
    // = (0, 200), its top on the window's top.
    layer->setPosition(windowSize().at(side.x, side.y) - size.at(side.x, side.y) * scale);
}

Layer* addPinnedLayer(Node* parent, Point side, int z) {
    auto* layer = Layer::create();
    pinLayer(layer, side);
    return parent->addChild(layer, z);
}

Point PercentageToPoint(Point fractions, const Node* node) {
    return sizeOf(node).at(fractions.x, fractions.y);
}

Point PointToPercentage(Point point, const Node* node) {
    const Size size = sizeOf(node);
    return {size.width != 0 ? point.x / size.width : 0, size.height != 0 ? point.y / size.height : 0};
}

Point PointNodetoNode(Point point, const Node* from, const Node* to, bool percentage) {
    const Point world = from ? from->toWorld(point) : point;
    const Point local = to ? to->toLocal(world) : world;
    return percentage ? PointToPercentage(local, to) : local;
}

Point PointNodetoNodePercentage(Point fractions, const Node* from, const Node* to, bool percentage) {
    return PointNodetoNode(PercentageToPoint(fractions, from), from, to, percentage);
}
