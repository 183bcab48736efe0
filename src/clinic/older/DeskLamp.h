// The lamp of the older check-up. It can be dragged a little way, and its switch turns a beam on and off.
#pragma once

#include "toolkit/VXTouchableSprite.h"

class DeskLamp : public VXTouchableSprite, public VXTouchableSpriteDelegate {
public:
    /// It starts with only its shade below `ceiling`.
    explicit DeskLamp(float ceiling);

    void didStartMovingSprite(VXTouchableSprite*) override { checkLightDone(); }
    void didMoveSprite(VXTouchableSprite*) override { checkLightDone(); }
    void didEndMovingSprite(VXTouchableSprite*) override { checkLightDone(); }

private:
    /// Keeps it within its range.
    void checkLightDone();
    void lightOpenMenuCallBack();
    void lightCloseMenuCallBack();
    void showSwitch(bool lit);

    engine::Node* lampOnItem_;
    engine::Node* lampOffItem_;
    engine::Weak<engine::Sprite> lightBeam_;
};
