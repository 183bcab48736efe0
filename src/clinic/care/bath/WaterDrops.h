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

    /// From `low` up to, but not including, `high`, drawn from 0 until it is not below `low`. With nothing
    /// between them, `low`, for which nothing is drawn.
    static int getRandom(int low, int high);

private:
    bool fading_ = false;
};
