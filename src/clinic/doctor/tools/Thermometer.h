// The thermometer lies on the pet's head while a display counts up to a fever. Temperatures are in tenths of
// a degree.
#pragma once

#include "clinic/doctor/tools/AimedTool.h"

class VXImageLabelSprite;

class Thermometer : public AimedTool {
public:
    Thermometer(Surgery& surgery, const Look& look) : AimedTool(surgery, look, {0, 0.1}) {}

    /// From now on it reads a healthy pet.
    void setNormalTemperatureMode() { normal_ = true; }

protected:
    /// The reading, which calls `showTemperature`, and the way back to the desk after it.
    virtual engine::Action countUp(int start, int target);
    virtual float returnSeconds() const { return 1; }
    void showTemperature(float tenths);

    engine::Point target() const override;
    void arriving() override;
    void treat() override;

private:
    void endReading();

    engine::Sprite* temperatureBoard_ = nullptr;
    VXImageLabelSprite* temperatureLabel_ = nullptr;
    bool normal_ = false;
};
