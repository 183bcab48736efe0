/*
 * Builds the scene that the tools work in: a layer with the room, the couch, the pet and two
 * pulsing marks, and a layer above it for the tools. The marks start hidden, and hiding touches
 * only their opacity, so the pulse keeps running unseen.
 */
#include "clinic/doctor/Surgery.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "toolkit/Build.h"
#include "toolkit/DesignSize.h"

using namespace engine;

namespace {

Sprite* addMark(Node* layer, std::string_view picture, Point fractions, float beatSeconds) {
    auto* mark = addSprite(layer, picture, kSizeDevice.at(fractions.x, fractions.y), 2);
    mark->setScale(0.8f);
    // A full pulse takes two beats: 0.4 seconds for the halo and 0.6 for the arrow.
    mark->run(forever(sequence(scaleTo(beatSeconds, 1), scaleTo(beatSeconds, 0.8f))));
    return mark;
}

} // namespace

Surgery::Surgery(Node& room, PetKind kind)
    : petLayer(addPinnedLayer(&room, anchor::bottom, 1)),
      toolLayer(addPinnedLayer(&room, anchor::bottomLeft, 2)) {
    // Seeding comes before the pet is made, so that its symptoms are drawn from the new seed.
    rng::seed31(wallclock::now());
    pet = addFurniture(petLayer)->addChild(SickPet::create(kind));
    targetHalo = addMark(petLayer, "ys_ui_fg.png", {0.55625, 0.52917}, 0.2f);
    arrowTip = addMark(petLayer, "ui_jiantou.png", {0.3, 0.63}, 0.3f);
    hideMarks();
}

Sprite* Surgery::addFurniture(Node* layer) {
    auto* room = addSprite(layer, "ys_bg.png", kSizeDevice.at(0.5, 0), 0, anchor::bottom);
    addSprite(room, "ys_bg_couch.png", {160, 56}, 0, anchor::bottom);
    return room;
}

void Surgery::leaveTheRoomBehind() const {
    // The pet's parent is the room's background. Only that picture is faded, and the couch and the
    // pet, its children, are meant to stay visible.
    pet->parent()->setOpacity(0);
}

void Surgery::hideMarks() const {
    targetHalo->setOpacity(0);
    arrowTip->setOpacity(0);
}
