#include "toolkit/WQPopLayer.h"

#include "toolkit/Build.h"

using namespace engine;

namespace WQUI {

WQPopLayer::WQPopLayer() {
    takeTouches(priority::kPopUp);
}

WQPopLayer* WQPopLayer::create(std::initializer_list<Node*> children) {
    auto* layer = make<WQPopLayer>();
    for (Node* child : children)
        layer->addChild(child);
    return layer;
}

WQPopLayer* WQPopLayer::createBlocking(int opacity) {
    auto* layer = create();
    layer->setIsSelfDismiss(false);
    layer->setOpacity(opacity);
    return layer;
}

void WQPopLayer::removeFromParent() {
    ColorLayer::removeFromParent();
    if (background_)
        background_->removeFromParent();
}

bool WQPopLayer::touchBegan(const Touch&) {
    // A layer that is still scaled to nothing blocks too, so `isShown` would not do.
    for (const Node* node = this; node; node = node->parent())
        if (!node->isVisible())
            return false;
    if (selfDismiss_)
        removeFromParent();
    touched_ = true;
    return true;
}

} // namespace WQUI
