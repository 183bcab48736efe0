// The battery button: a pulsing icon that opens the platform's charging-boost alert.
#pragma once

#include "engine/scene/Node.h"

namespace vx {

class ChargingBoostNode : public engine::Node {
public:
    /// How often, in all, the alert opens by itself.
    static constexpr int kAutoTriggeringTimes = 3;

    /// With `autoOpen` the alert opens 0.8 s later, unless the boost is on already.
    static ChargingBoostNode* create(bool autoOpen) { return engine::make<ChargingBoostNode>(autoOpen); }
    explicit ChargingBoostNode(bool autoOpen);

    void showChargingBoostDialog();

private:
    void checkAutoTigger();

    bool clicked_ = false;
};

} // namespace vx
