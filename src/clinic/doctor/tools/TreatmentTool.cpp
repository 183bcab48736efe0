/*
 * Carries a tool through its touches: the start claims surgery_.currentTool, each move calls
 * lookForTarget(), and the release slides it home. A tool that finds its target calls
 * startWorking(), and the other tools then ignore new touches and moves until finishWorking()
 * clears surgery_.workingTool.
 */
#include "clinic/doctor/tools/TreatmentTool.h"

#include "engine/action/Actions.h"

using namespace engine;

TreatmentTool::TreatmentTool(Surgery& surgery, const Look& look)
    : DeskTool(look, nullptr), surgery_(surgery) {
    setDelegate(this);
}

void TreatmentTool::didStartMovingSprite(VXTouchableSprite*) {
    if (surgery_.isToolWorking())
        return;
    stopPulsing();
    surgery_.currentTool = this;
    if (isLocked())
        return onLockedTouch();
    showHeld(true);
    onPickedUp();
    pickedUp();
}

void TreatmentTool::didMoveSprite(VXTouchableSprite*) {
    // A touch on another tool takes currentTool over, and this one then stops looking for a
    // target.
    if (surgery_.isToolWorking() || surgery_.currentTool != this)
        return;
    if (limits_)
        setPosition(limits_->hold(position()));
    lookForTarget();
}

/// The working tool has let go of its finger, so it never gets here.
void TreatmentTool::didEndMovingSprite(VXTouchableSprite*) {
    showHeld(false);
    // While another tool works, this one only slides home and leaves the marks and currentTool
    // alone.
    if (!surgery_.isToolWorking()) {
        surgery_.currentTool = this;
        surgery_.hideMarks();
        letGo();
    }
    goHome(0.3f);
}

void TreatmentTool::startWorking() {
    surgery_.workingTool = this;
    surgery_.hideMarks();
    setTouchEnabled(false);
}

void TreatmentTool::finishWorking() {
    // A tool that was let go while another works also ends up here, and must not clear the other's
    // claim.
    if (surgery_.isToolWorking() && surgery_.workingTool != this)
        return;
    surgery_.workingTool = nullptr;
    setTouchEnabled(true);
    backOnDesk();
    onBack();
}

void TreatmentTool::goHome(float seconds, float wait) {
    if (parent() != surgery_.toolLayer)
        moveInto(this, surgery_.toolLayer, 2);
    run(sequence(moveTo(seconds, home()), delay(wait), call(this, &TreatmentTool::finishWorking)));
}

// The symptom only leaves the list. Its node stays on the pet, and the caller has to remove it or
// move it.
Sprite* TreatmentTool::takeSymptomAt(SickPet::Symptoms& symptoms, Point world) {
    const auto found = std::ranges::find_if(
        symptoms, [world](Node* symptom) { return symptom->worldBox().contains(world); });
    if (found == symptoms.end())
        return nullptr;
    Sprite* symptom = *found;
    symptoms.erase(found);
    return symptom;
}

void TreatmentTool::moveInto(Node* node, Node* parent, int z) {
    // The world position must be read before the parent changes, because the local one means
    // another place afterwards.
    const Point world = node->worldPosition();
    parent->addChild(node, z);
    node->setPosition(node->toParent(world));
}
