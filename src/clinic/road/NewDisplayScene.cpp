/*
 * Turns the result of a play into progress. The next button gathers which tools of the room were
 * used and hands them to a settlement dialog, whose own buttons then choose the way: on to a map
 * with a level raised, or back to the hall with the levels unchanged. The sub-level is read once,
 * at construction, and both the tool list and the choice of map rest on that copy.
 */
#include "clinic/road/NewDisplayScene.h"

#include "bridge/ZQSharers.h"
#include "clinic/road/NewAccountLayer.h"
#include "clinic/road/NewMapScene.h"
#include "clinic/road/PortalButton.h"
#include "clinic/road/VQ_HallScene.h"
#include "clinic/road/WorkPlaceMapScene.h"
#include "engine/io/Audio.h"
#include "state/GameService.h"
#include "state/HallService.h"
#include "toolkit/ChargingBoostNode.h"

using namespace engine;

/// The top layers stand above the display, and so above the settlement that opens in it.
Scene* NewDisplayScene::scene(Node* pet) {
    auto* scene = Scene::create();
    const TopLayers top{.left = addPinnedLayer(scene, anchor::topLeft, 1),
                        .right = addPinnedLayer(scene, anchor::topRight, 1),
                        .centre = addPinnedLayer(scene, anchor::top, 1)};
    scene->addChild(make<NewDisplayScene>(pet, top), 0);
    return scene;
}

NewDisplayScene::NewDisplayScene(Node* pet, TopLayers top)
    : PetDisplay(pet, "NewDisplayScene"), subLevel_(HallService::instance()->getCurrentSubLevel()) {
    addButton(this, {"new/ui/ui_nextbtn.png"}, fraction(0.5, 0.1),
              {this, &NewDisplayScene::replayButtonCallback}, {.sound = kMainButtonSound, .z = 1});
    addTopButtons(top);
}

/// They stand on one line, four fifths up the design size.
void NewDisplayScene::addTopButtons(TopLayers top) {
    addPortalButton(top.left, {"new/ui/ui_playt.png"}, kSizeDevice.at(0.05, 0.8),
                    {.radius = 0.9f, .startDelay = 2, .centre = fraction(0.5, 0.55)})
        ->setAnchor(anchor::bottomLeft);
    addButton(top.centre, {"new/ui/ui_btnn_1.png", "new/ui/ui_btnn_2.png"}, kSizeDevice.at(0.45, 0.8),
              {this, &PetDisplay::moreGamesClick}, {.z = 1, .anchor = anchor::bottom});
    addAt(top.centre, vx::ChargingBoostNode::create(true), kSizeDevice.at(0.65, 0.85), 1000);

    auto* share =
        addButton(top.right, {"new/ui/ui_fxan.png"}, {}, {this, &NewDisplayScene::saveButtonCallback},
                  {.sound = kMainButtonSound, .z = 1});
    share->setScale(0.8f);
    // The shift needs the button's size, which is known only once it exists; hence the empty place
    // given above.
    share->setPosition(kSizeDevice.at(0.95, 0.8) + share->size().at(-0.5, 0.4) + Point{10, 0});
}

void NewDisplayScene::saveButtonCallback() {
    ZQSharers::shareImage(saveCanvas());
}

void NewDisplayScene::replayButtonCallback() {
    // Whole-number division gives neighbouring sub-levels the same room: 4 and 5 both yield 2.
    const auto tools = toolsOfRoom(subLevel_ / 2);
    std::vector<bool> used;
    // Flags are pushed in the order of the tools, since the settlement pairs the two lists by
    // index.
    for (int tool = 0; tool < std::ssize(tools); ++tool)
        used.push_back(GameService::instance()->isOneUsedToolThroteVt(tool));

    auto* account = openDialog<NewAccountLayer>(this, 10000);
    account->setCloseSound(kMainButtonSound);
    // The settlement builds three bottom buttons, of which this display offers next and retry.
    account->getSkipButton()->setVisible(false);
    account->setPicture(tools, used);
    account->setCoinProgress();
    account->btnAnimation();
    account->getNextButton()->onTap({this, &NewDisplayScene::toNextScene});
    account->getRetryButton()->onTap({this, &NewDisplayScene::toRetryScene});
}

/// It runs in the frame in which the settlement pays, so the coins and the progress are saved together.
void NewDisplayScene::toNextScene() {
    audio().playEffect(kMainButtonSound);
    auto* hall = HallService::instance();
    // After the last sub-level the main level rises and the road returns to the pet map. Before
    // that the sub-level rises and the work-place map follows.
    if (subLevel_ == hall->getMaxSubLevel()) {
        hall->setCurrentMainLevelUp();
        fadeToScene(NewMapScene::scene());
    } else {
        hall->setCurrentSubLevelUp();
        fadeToScene(WorkPlaceMapScene::scene());
    }
}

// Leaves both levels as they are. The settlement ties its payment to the next button, so a retry
// brings no coins.
void NewDisplayScene::toRetryScene() {
    audio().playEffect(kMainButtonSound);
    fadeToScene(VQ_HallScene::scene());
}
