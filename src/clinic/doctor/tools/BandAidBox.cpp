/*
 * Follows one band-aid from the box to a wound or back, with the finger that holds it and a flag
 * for one left lying. `touchBegan` sets the holder, and the other touch methods ignore every other
 * finger. While a band-aid is out, even on its way home, the box gives no second one.
 */
#include "clinic/doctor/tools/BandAidBox.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <utility>

using namespace engine;

BandAidBox::BandAidBox(Surgery& surgery, const Look& look) : TreatmentTool(surgery, look) {
    setTouchMode(TouchMode::AllTouches);
}

bool BandAidBox::touchBegan(const Touch& touch) {
    if (surgery_.isToolWorking())
        return false;
    // The touch may land anywhere, and the band-aid jumps to the finger at its first move. The
    // exchange clears the flag, so one touch claims it.
    if (std::exchange(waiting_, false)) {
        holder_ = touch.finger;
        return true;
    }
    if (bandAidInHand_ || !containsWorldPoint(touch.location))
        return false;
    bandAidInHand_ = addSprite(parent(), "ys_tool_ckt.png", position(), 2);
    holder_ = touch.finger;
    stopPulsing();
    onPickedUp();
    return true;
}

void BandAidBox::touchMoved(const Touch& touch) {
    if (holder_ != touch.finger || surgery_.isToolWorking())
        return;
    bandAidInHand_->setPosition(toParent(touch.location));
    lookForTarget();
}

void BandAidBox::touchEnded(const Touch& touch) {
    if (holder_ != touch.finger)
        return;
    holder_.reset();
    if (surgery_.isToolWorking()) {
        waiting_ = true;
        return;
    }
    surgery_.currentTool = this;
    bandAidInHand_->run(sequence(moveTo(0.2f, home()), call(this, onBack), removeSelf()));
}

void BandAidBox::lookForTarget() {
    SickPet* pet = surgery_.pet;
    Node* wound = takeSymptomAt(pet->wounds, bandAidInHand_->worldPosition());
    if (!wound)
        return;
    bandAidInHand_->removeFromParent();
    // The finger may still be down. Without a holder its later moves and its release are ignored,
    // as there is no band-aid left for them to act on.
    holder_.reset();
    startWorking();
    pet->addBandAid(*wound)->run(sequence(together(rotateTo(0.3f, wound->rotation()), scaleTo(0.3f, 0.5f)),
                                          call(wound, &Node::removeFromParent),
                                          call(this, &BandAidBox::finishWorking)));
    // The last wound reports the box done at once, while the band-aid is still turning and
    // shrinking into place.
    if (pet->wounds.empty())
        onDone();
}
