/*
 * Treats one red bump at a time: the bump under the tool leaves the pet's list, a dab grows over
 * it, and the tool goes home.
 */
#include "clinic/doctor/tools/Ointment.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

using namespace engine;

void Ointment::lookForTarget() {
    SickPet* pet = surgery_.pet;
    Node* bump = takeSymptomAt(pet->redBumps, worldPosition());
    if (!bump)
        return;
    startWorking();
    pet->playSmileAnimation();

    auto* dab = addSprite(pet, "ys_tool_yg.png", bump->position(), bump->z());
    dab->setOpacity(0);
    dab->setScale(0.2f);
    dab->run(sequence(together(scaleTo(0.3f, 1), fadeIn(0.3f)), call(bump, &Node::removeFromParent), delay(2),
                      fadeOut(3), removeSelf()));

    run(sequence(delay(0.4f), call(this, [this] {
                     showHeld(false);
                     goHome(0.3f);
                 })));
    // The list is already one shorter, so the last bump reports at once, before its dab has faded.
    if (pet->redBumps.empty())
        onDone();
}
