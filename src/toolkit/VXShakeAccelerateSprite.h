// A picture that reports when the device is shaken. It can also answer a tap, and show a hint of two arrows.
#pragma once

#include "engine/input/Accelerometer.h"
#include "engine/scene/Sprite.h"

#include <array>

class VXShakeAccelerateSprite;

class VXShakeAccelerateSpriteDelegate : public virtual engine::Tracked {
public:
    /// Called on every step while the shake lasts. For one report, turn the accelerometer off here.
    virtual void startOrResumeShakeOutFlour(VXShakeAccelerateSprite* sprite) = 0;
};

class VXShakeAccelerateSprite : public engine::Sprite, public engine::AccelerometerHandler {
public:
    static VXShakeAccelerateSprite* spriteWithFileName(std::string_view picture,
                                                       VXShakeAccelerateSpriteDelegate* delegate = nullptr) {
        return engine::make<VXShakeAccelerateSprite>(picture, delegate);
    }
    explicit VXShakeAccelerateSprite(std::string_view picture,
                                     VXShakeAccelerateSpriteDelegate* delegate = nullptr);

    void setDelegate(VXShakeAccelerateSpriteDelegate* delegate) { delegate_ = delegate; }

    /// It listens from the start. Only the sprite that was enabled last gets the readings.
    void setAccelerometerEnabled(bool enabled);
    bool getAccelerometerStatu() const { return listening_; }

    /// Where a tap counts, once touch is enabled.
    engine::Rect getRect() const { return {{}, size()}; }

    /// The arrows bob beside the sprite, in its parent. Without a parent there is no hint.
    void startAccelerateTipAction();
    void stopAccelerateTipAction();

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void didAccelerate(const engine::Acceleration& reading) override;
    bool touchBegan(const engine::Touch& touch) override;

private:
    void report();
    void moveArrows();

    engine::Weak<VXShakeAccelerateSpriteDelegate> delegate_;
    bool listening_ = true;
    bool shaking_ = false;

    std::array<engine::Weak<engine::Sprite>, 2> arrows_;
    int arrowSteps_ = 0;
};
