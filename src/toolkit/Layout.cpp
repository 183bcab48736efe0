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
