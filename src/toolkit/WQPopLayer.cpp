/*
 * Builds modal layers in several forms and ends them all in one way. Each `create` starts from the
 * plain layer, and the form with pictures then adds a background, a title bar and the buttons on
 * it. Touches, the buttons and `closeView` all close the layer through `removeFromParent`, which
 * takes the background along.
 */
#include "toolkit/WQPopLayer.h"

#include "engine/scene/PictureCache.h"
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

WQPopLayer* WQPopLayer::create(const Pictures& pictures, Node* scene) {
    auto* layer = create();
    if (!pictures.background.empty()) {
        const Size covered = scene ? windowSize() : kSizeDevice;
        layer->background_ = addSprite(scene ? scene : layer, pictures.background, covered.center());
        // The scale comes from the design size and not from the picture's own, so a background has
        // to be drawn at the design size to cover.
        layer->background_->setScale(fillScale(kSizeDevice, covered));
    }
    if (!pictures.title.empty()) {
        // The bar comes first, because the buttons and the icon become its children and are placed
        // by its size.
        layer->setTitleBackground(pictures.title);
        layer->addCloseItem(pictures.backNormal, pictures.backSelected, true);
        layer->addCloseItem(pictures.closeNormal, pictures.closeSelected, false);
        if (!pictures.icon.empty())
            layer->setIcon(pictures.icon);
    }
    return layer;
}

Sprite* WQPopLayer::setTitleBackground(std::string_view picture) {
    // The old bar takes its buttons and icon with it, so these have to be added again after a
    // change of title.
    if (title_)
        title_->removeFromParent();
    title_ = addSprite(this, picture, kSizeDevice.at(0, 1), 0, anchor::topLeft);
    return title_;
}

void WQPopLayer::setIcon(std::string_view picture) {
    if (!title_)
        return;
    if (icon_)
        icon_->removeFromParent();
    icon_ = addSprite(title_, picture, kMiddle);
}

void WQPopLayer::addCloseItem(std::string_view normal, std::string_view selected, bool left) {
    if (normal.empty())
        return;
    // Half the width puts the button flush with the edge: one 80 wide has its centre 40 from the
    // left or the right end.
    const float inset = pictures().sizeOf(normal).width / 2;
    addMenuButton(title_, {normal, selected},
                  {left ? inset : kSizeDevice.width - inset, title_->height() / 2},
                  {this, &WQPopLayer::goBackCallBack});
    // Once there is a button to close the layer, a touch elsewhere must no longer do so.
    selfDismiss_ = false;
}

void WQPopLayer::removeFromParent() {
    ColorLayer::removeFromParent();
    // The background may hang in the scene instead of in this layer, and would stay behind there.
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
