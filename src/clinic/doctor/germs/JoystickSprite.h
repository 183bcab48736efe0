// An on-screen joystick: a ring with a knob that is held inside a circle.
#pragma once

#include "engine/scene/Sprite.h"

namespace Pintra {
class MovableButton;
}
class JoystickSprite;

class JoystickSpriteDelegate : public virtual engine::Tracked {
public:
    virtual void joyStickerWillActive(JoystickSprite* joystick) = 0;
    virtual void joyStickerUpdate(JoystickSprite* joystick) = 0;
    virtual void joyStickerWillRelease(JoystickSprite* joystick) = 0;
};

class JoystickSprite : public engine::Sprite {
public:
    static JoystickSprite* create() { return engine::make<JoystickSprite>(); }
    JoystickSprite();

    JoystickSpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(JoystickSpriteDelegate* delegate) { delegate_ = delegate; }

    // From -1 to 1, as the last drag left them.
    float getHorizontalSpeed() const { return offset_.x / radius(); }
    float getVerticalSpeed() const { return offset_.y / radius(); }

    /// Takes the knob away from the finger that holds it, without a report.
    void returnToCenter();

private:
    float radius() const { return width() * 0.13f; }
    void toolsConsoleTouchDownCallback();
    void toolsConsoleMovedCallback();
    void toolsConsoleTouchUpCallback();

    engine::Weak<JoystickSpriteDelegate> delegate_;
    Pintra::MovableButton* knob_;
    engine::Point offset_;
};
