/*
 * Keeps the saved setting, and builds the strip when visibility is first set.
 */
#include "toolkit/VxAdBarLayer.h"

#include "bridge/ZQAD.h"
#include "state/Saved.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {
const Saved<bool> kUsingAdBar{"WQIAPSceneUsingAdBarLayer"};
}

bool VXGetWQIAPSceneUsingAdBarLayer() {
    return kUsingAdBar.get();
}

void VXSetWQIAPSceneUsingAdBarLayer(bool used) {
    kUsingAdBar.set(used);
}

void VxAdBarLayer::setVisible(bool visible) {
    if (!strip_) {
        strip_ = addSprite(this, "ui/ui_ad.png", fraction(0.5, 1), 1, anchor::top);
        // The axes scale separately: a 640 by 50 strip on a 320 wide layer with a 50 point banner
        // gets 0.5 and 1.
        strip_->setScale(width() / strip_->width(), ZQAD::getAdHeight() / strip_->height());
    }
    Layer::setVisible(visible);
    VXSetWQIAPSceneUsingAdBarLayer(true);
    forceVisible_ = visible;
}
