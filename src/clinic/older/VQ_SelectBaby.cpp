/*
 * Offers four pets on a choice page, records the picked one as selectedPetKind in the shared game
 * state and fades to the nursing choice; the older bath later reads that pet from there.
 */
#include "clinic/older/VQ_SelectBaby.h"

#include "bridge/ZQSpread.h"
#include "clinic/older/VQ_SelectNursing.h"
#include "engine/scene/PictureCache.h"
#include "state/GameSharedService.h"
#include "toolkit/Build.h"

using namespace engine;

constexpr ChoiceScene::Page VQ_SelectBaby::kPage{
    .background = "ui_bg_2.png",
    .options = {{{"cat", {-0.5, 0.4}}, {"dog", {0.5, 0.4}}, {"lion", {-0.5, -0.5}}, {"tiger", {0.5, -0.5}}}},
    .checkPlace = {0.73, 0.2},
    .checkScale = 0.8f};

Scene* VQ_SelectBaby::scene() {
    pictures().removeUnused();
    return Scene::create(make<VQ_SelectBaby>());
}

VQ_SelectBaby::VQ_SelectBaby() : ChoiceScene(kPage) {
    scheduleOnce("loadCB", 1, {this, ZQSpread::loadChartBoost});
    nextItem()->setAnchor(anchor::topRight);
    // The right edges meet, and the item's top lies a tenth of its height below the screen's: 8
    // for an item 80 high.
    nextItem()->setPosition(size().at(1, 1) - nextItem()->size().at(0, 0.1));
    miniGameButton()->setPosition(size().at(0.5, 1) - miniGameButton()->size().at(0, 0.6));
}

void VQ_SelectBaby::goOn() {
    GameSharedService::getGameInstance()->selectedPetKind = petKindOf(choice());
    fadeToScene(VQ_SelectNursing::scene(), 0.2f);
}
