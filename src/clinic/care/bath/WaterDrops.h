// The five drops that the shower leaves on the pet, until the next stroke wipes them away.
#pragma once

#include "engine/scene/Node.h"

class WaterDrops : public engine::Node {
public:
    void dropsAppears();
    /// Fades them out, once.
    void dropsDisAppear();
    /// Removes them at once.
    void moveShuizhu();

private:
    bool fading_ = false;
};
