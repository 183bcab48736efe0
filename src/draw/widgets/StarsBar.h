// The stars around a menu's title.
#pragma once

#include "toolkit/Build.h"

namespace PintraDraw {

// Lays three star pictures at fixed places in a 320 by 80 box, anchored at its centre so that it
// is positioned by its middle.
class StarsBar : public engine::Node {
public:
    static StarsBar* create() { return engine::make<StarsBar>(); }
    StarsBar() {
        setAnchor(engine::anchor::center);
        setSize({320, 80});
        addSprite(this, "ui_xx1.png", {70, 35});
        addSprite(this, "ui_xx2.png", {143, 52});
        addSprite(this, "ui_xx3.png", {240, 27});
    }
};

} // namespace PintraDraw
