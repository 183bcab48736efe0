/*
 * Builds a mirrored lamp that is its own drag delegate, so each drag callback ends in
 * checkLightDone. Two buttons share the switch and showSwitch shows one at a time, so the two tap
 * handlers alternate. That is why the closing handler can rely on a beam being there.
 */
#include "clinic/older/DeskLamp.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <algorithm>

using namespace engine;

DeskLamp::DeskLamp(float ceiling)
    : VXTouchableSprite("yl_td.png"),
      lampOnItem_(addMenuButton(this, {"yl_kg.png"}, fraction(0.19, 0.19),
                                {this, &DeskLamp::lightOpenMenuCallBack},
                                {.sound = kMainButtonSound, .anchor = anchor::bottomRight})),
      lampOffItem_(addMenuButton(this, {"yl_kg_2.png"}, fraction(0.17, 0.2),
                                 {this, &DeskLamp::lightCloseMenuCallBack},
                                 {.sound = kMainButtonSound, .anchor = anchor::bottom})) {
    setDelegate(this);
    setAnchor(anchor::bottomLeft);
    setPosition({kSizeDevice.width * 0.3, ceiling - height() * 0.3});
    setScaleX(-1);
    lampOnItem_->setScale(1.1f);
    lampOffItem_->setScale(1.1f);
    showSwitch(false);
}

void DeskLamp::checkLightDone() {
    // The lower left anchor is what gets clamped. With a 480 by 320 design size and a 100 by 200
    // lamp, x stays within 380 to 445 and y within 120 to 240.
    const Point corner = kSizeDevice.at(1, 1);
    const Point least = corner - size().at(1, 1);
    const Point most = corner - size().at(0.35, 0.4);
    setPosition({std::clamp(x(), least.x, most.x), std::clamp(y(), least.y, most.y)});
}

void DeskLamp::lightOpenMenuCallBack() {
    showSwitch(true);
    lightBeam_ = addSprite(this, "yl_dg.png", {}, -1, anchor::topRight);
    // Placed only now, because the place depends on the beam's own size.
    lightBeam_->setPosition(lightBeam_->size().at(0.2273, 0.19586363));
    lightBeam_->setOpacity(0);
    lightBeam_->run(fadeIn(0.5f));
}

void DeskLamp::lightCloseMenuCallBack() {
    showSwitch(false);
    lightBeam_->removeFromParent();
}

void DeskLamp::showSwitch(bool lit) {
    lampOnItem_->setVisible(!lit);
    lampOffItem_->setVisible(lit);
}
