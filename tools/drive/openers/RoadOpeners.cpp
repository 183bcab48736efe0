/*
 * Opens the scenes along the road: the start, the maps, the hall, the pet's introduction and the
 * display after a visit. `withPet` and `withDoor` wrap a function that makes a scene into an
 * opener that prepares the visit first and makes the scene afterwards. The scene functions read
 * the pet and the level from the hall when they are called, so that order matters.
 */
#include "clinic/pet/DressUpPet.h"
#include "clinic/road/AnimationIntroductionScene.h"
#include "clinic/road/NewDisplayScene.h"
#include "clinic/road/NewMapScene.h"
#include "clinic/road/SelectLevelTipLayer.h"
#include "clinic/road/StartAnimationScene.h"
#include "clinic/road/VQ_GameStart.h"
#include "clinic/road/VQ_HallScene.h"
#include "clinic/road/VXBonusMenuItem.h"
#include "clinic/road/VX_BonusLayer.h"
#include "clinic/road/WorkPlaceMapScene.h"
#include "drive/Visit.h"
#include "state/HallService.h"
#include "toolkit/Build.h"
#include "toolkit/WQBgLayer.h"

using namespace engine;

namespace {

HallService& hall() {
    return *HallService::instance();
}

// Derived from the hall's main level at each call, so the answer changes once a visit is prepared.
PetKind currentPet() {
    return petKindOf(hall().getCurrentMainLevel());
}

/// Opens a scene of the pet whose kind the script gives.
template <class Function>
auto withPet(Function makeScene) {
    // The closure holds a copy of the function, because it runs long after `withPet` has returned.
    return [makeScene](int kind) {
        // The door is fixed to the bath here; only the pet comes from the script.
        drive::prepareVisit(kind, static_cast<int>(Door::Bath));
        director().runScene(makeScene());
    };
}

/// Opens a scene on the way to the door that the script gives, for the current pet.
template <class Function>
auto withDoor(Function makeScene) {
    return [makeScene](int door) {
        // The pet is worked out from the progress before `prepareVisit` sets it anew, so the visit
        // stays with the same pet and only the door changes.
        drive::prepareVisit(petNumber(currentPet()), door);
        director().runScene(makeScene());
    };
}

// Must run after the visit is prepared, as it dresses whichever pet is then current. `withDoor`
// sees to that.
Scene* resultDisplay() {
    auto* background = WQBgLayer::layerWithFile("new/ui/ui_bg_2.jpg");
    addPinnedLayer(background, anchor::bottom)->addChild(make<DressUpPet>(currentPet()));
    return NewDisplayScene::scene(background);
}

void showBonusButton(int) {
    Scene* scene = drive::showWidget();
    // The action adds a new bonus layer to the scene at each tap. It is bound to the scene, which
    // also holds the menu.
    auto* item = VXBonusMenuItem::create("new/ui/b1.png", "new/ui/b2.png", "new/ui/b3.png",
                                         {scene, [scene] { scene->addChild(VX_BonusLayer::create()); }});
    item->setPosition(scene->size().center());
    // A menu item needs a `Menu` around it to receive taps, so the item is not added to the scene
    // directly.
    scene->addChild(Menu::create(item));
}

} // namespace

drive::Openers drive::roadOpeners() {
    // These are functions and not ready scenes: the pet and the level are read when an opener
    // runs, not when the list is built.
    const auto intro = [] { return AnimationIntroductionScene::scene(currentPet()); };
    // The tip is about the level after the current one: with a current level of 1 it is made for
    // 2.
    const auto tip = [] { return SelectLevelTipLayer::scene(hall().getCurrentLevel() + 1); };
    return {
        {"VQ_GameStart", [](int) { director().runScene(VQ_GameStart::scene()); }},
        {"StartAnimationScene", [](int) { director().runScene(StartAnimationScene::scene()); }},
        {"NewMapScene", [](int) { director().runScene(NewMapScene::scene()); }},
        {"AnimationIntroductionScene", withPet(intro)},
        {"WorkPlaceMapScene", withPet(WorkPlaceMapScene::scene)},
        {"VQ_HallScene", withPet(VQ_HallScene::scene)},
        {"SelectLevelTipLayer", withDoor(tip), 2},
        {"NewDisplayScene", withDoor(resultDisplay), 2},
        {"VXBonusMenuItem", showBonusButton},
        {"VX_BonusLayer", [](int) { showWidget(VX_BonusLayer::create()); }},
    };
}
