// The syringe gives one injection a visit. Its barrel, plunger and liquid are pictures of one size, needle
// up.
#pragma once

#include "clinic/doctor/tools/AimedTool.h"

class Syringe : public AimedTool {
public:
    /// It lies on the desk at `deskScale`, and is full size in the hand.
    Syringe(Surgery& surgery, float deskScale);

    void didStartMovingSprite(VXTouchableSprite* sprite) override;
    void didEndMovingSprite(VXTouchableSprite* sprite) override;

protected:
    engine::Action wakingPulse() const override { return pulseAction(deskScale_, deskScale_ + 0.1f); }
    engine::Point target() const override { return surgery_.pet->injectionSpot()->position(); }
    void pickedUp() override;
    void lookForTarget() override;
    void arriving() override;
    void treat() override;
    void backOnDesk() override;

private:
    void drainLiquid();
    /// The plunger is in.
    void toolBazhenCallBack();

    engine::Sprite* plunger_;
    engine::Sprite* liquid_;
    float deskScale_;
    bool used_ = false;
};
