/*
 * Runs the battery icon's endless pulse, opens the alert on a tap, and may open it once unasked,
 * shortly after creation.
 */
#include "toolkit/ChargingBoostNode.h"

#include "bridge/ZQSpread.h"
#include "engine/action/Actions.h"
#include "state/Saved.h"
#include "toolkit/Build.h"

using namespace engine;

namespace vx {

ChargingBoostNode::ChargingBoostNode(bool autoOpen) {
    auto* button = addButton(this, {"extensions/adModule/chargeBoost/ui_battery_icon.png"}, {},
                             {this, &ChargingBoostNode::showChargingBoostDialog});
    button->setScale(0.8f);
    // One round takes 2.1 s: a 0.2 s pulse, 1 s of rest, a 0.5 s turn and 0.4 s of rest.
    button->run(
        forever(sequence(scaleTo(0.1f, 1), scaleTo(0.1f, 0.8f), delay(1), rotateBy(0.5f, 360), delay(0.4f))));
    if (autoOpen)
        scheduleOnce("checkAutoTigger", 0.8f, {this, &ChargingBoostNode::checkAutoTigger});
}

void ChargingBoostNode::showChargingBoostDialog() {
    clicked_ = true;
    ZQSpread::showChargingBoostAlert();
}

void ChargingBoostNode::checkAutoTigger() {
    // A tap within the first 0.8 s counts as having seen the alert, so it does not open twice.
    if (clicked_ || ZQSpread::isChargingBoostOpen())
        return;
    const Saved<int> times{"ChargingBoostAutoTriggerTimes"};
    // Only automatic openings are counted. A stored 2 still opens the alert and becomes 3; a
    // stored 3 does not.
    if (times.get() < kAutoTriggeringTimes) {
        ZQSpread::showChargingBoostAlert();
        times.set(times.get() + 1);
    }
}

} // namespace vx
