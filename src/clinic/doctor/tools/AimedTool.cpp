/*
 * Takes a tool from the hand to its place: picking it up puts the halo on the target, and each
 * look tests the tool's position against the halo's box. On a match it starts working, slides for
 * 0.2 seconds and calls `treat`.
 */
#include "clinic/doctor/tools/AimedTool.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"
#include "toolkit/DesignSize.h"

using namespace engine;

void AimedTool::pickedUp() {
    surgery_.targetHalo->setPosition(target());
    surgery_.targetHalo->setOpacity(255);
}

void AimedTool::lookForTarget() {
    if (!surgery_.targetHalo->worldBox().contains(worldPosition()))
        return;
    startWorking();
    arriving();
    // The halo lives in the pet layer and the tool under its own parent, so the landing is
    // converted between them.
    const Point landing = toParent(surgery_.petLayer->toWorld(besideTarget(landing_)));
    run(sequence(moveTo(0.2f, landing), call(this, &AimedTool::treat)));
}

Point AimedTool::besideTarget(Point offset) const {
    return target() + surgery_.targetHalo->size().at(offset.x, offset.y);
}

Sprite* AimedTool::addDisplay(std::string_view picture, int z, float up) const {
    return addSprite(surgery_.petLayer, picture, kSizeDevice.at(0.85, up), z);
}
