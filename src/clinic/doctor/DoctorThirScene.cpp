/*
 * Adds the last three steps of the room and runs the germ hunt that the magnifier starts. The
 * joystick's callbacks set the speed of the lens in the search node, which reports back when it
 * has closed in on a germ. The room then darkens and pushes the shooting stage over itself. When
 * that is won, the room lights up again, the search node is removed and the magnifier's step is
 * told that the search has ended.
 */
#include "clinic/doctor/DoctorThirScene.h"

#include "clinic/bars/TitleBar.h"
#include "clinic/doctor/germs/KillVirusScene.h"
#include "clinic/doctor/tools/Magnifier.h"
#include "clinic/doctor/tools/Monitors.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "state/CoinService.h"
#include "state/GameService.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {
/// Points a second, with the joystick all the way out.
constexpr float kLensSpeed = 100;
/// Below the room's pinned layers and the title bar and book, so that the fade darkens only what the room
/// itself shows behind them.
constexpr int kDarkOverlayZ = 0;
} // namespace

DoctorThirScene::DoctorThirScene() : DoctorBaseScene("DoctorThirScene", 0.1f, 0.25f) {
    addBandAidStep(0.45f);
    addStep<BrainMonitor>({"new/nys/nys_xdt.png", "ys_tool_ntp.png", {0.9, 0.95}}, {0.68f});
    // Called before the magnifier is added, so the lock falls on the brain monitor.
    lockLastStep("naodian");
    magnifierTool_ = addStep<Magnifier>({"new/nys/nys_fdj.png"}, {0.9f});
    magnifierTool_->onSearch = {this, &DoctorThirScene::gotoKillVirus};

    searchNode_ = addAt(surgery_.petLayer, CleanProcessedNode::create(), size().center());
    searchNode_->setDelegate(this);
    // The germs are made now but stay hidden until the magnifier slides in.
    searchNode_->loadGarbagesInfo(GameService::instance()->getGarbagesOfType(GarbageInfo::GarbageType::Germ));
    darkOverlay_ = addChild(ColorLayer::create(), kDarkOverlayZ);
    darkOverlay_->setVisible(false);
}

void DoctorThirScene::ToolBought() {
    CoinService::instance()->addCoins(10);
    titleBar()->reloadCoins();
    unlockFlow().close();
}

// Sets up the hunt: the joystick, the finger that explains it, and the lens over the pet.
void DoctorThirScene::gotoKillVirus() {
    joystick_ = surgery_.petLayer->addChild(JoystickSprite::create(), 1000);
    joystick_->setPosition({width() - joystick_->width() * 0.55, height() * 0.5});
    joystick_->setDelegate(this);
    joystick_->setScale(0);
    // The wait of 0.6 seconds outlasts the magnifier's slide of 0.55, so the joystick appears once
    // the lens is in place.
    joystick_->run(sequence(delay(0.6f), eased(ease::inOut(2), scaleTo(0.3f, 1))));
    showJoyStickHelpAnimation();
    searchNode_->setCleanType(CleanType::VirusSearch);

    // Outside the lens the player sees the same pet without its germ.
    auto* mask = Layer::create();
    // Built the same way as the real room, so that the copy lines up with it at the edge of the
    // lens.
    Surgery::addFurniture(mask)->addChild(surgery_.pet->stillCopy());
    searchNode_->showMagnifierAnimated(mask);
}

// The finger is a child of the joystick and grows with it. It first shows after 1.2 seconds, when
// the joystick has been at full size since 0.9. A round takes 2.7 seconds, and the finger goes
// back to its start and its size while it is invisible.
void DoctorThirScene::showJoyStickHelpAnimation() {
    const Point start = joystick_->size().at(-0.2, 0.2);
    helpFinger_ = addSprite(joystick_, "new/ui/ui_finger.png", start, 1000, {0.1, 0.9});
    helpFinger_->setOpacity(0);
    const auto press = together(moveTo(0.5f, joystick_->size().center()), scaleTo(0.5f, 0.7f));
    helpFinger_->run(
        sequence(delay(1.2f),
                 forever(sequence(fadeTo(0.1f, 255), delay(0.4f), eased(ease::inOut(2.5f), press),
                                  delay(0.4f), fadeTo(0.1f, 0), delay(1.2f), scaleTo(0, 1), place(start)))));
}

void DoctorThirScene::joyStickerWillActive(JoystickSprite*) {
    helpFinger_->stopAllActions();
    helpFinger_->setVisible(false);
}

// The joystick outlives the search node while it shrinks away, so the weak pointer is checked
// first. Half a push to the right gives 50 points a second.
void DoctorThirScene::joyStickerUpdate(JoystickSprite* joystick) {
    if (searchNode_)
        searchNode_->setMagnifierMoveSpeed(
            Point{joystick->getHorizontalSpeed(), joystick->getVerticalSpeed()} * kLensSpeed);
}

void DoctorThirScene::joyStickerWillRelease(JoystickSprite*) {
    if (searchNode_)
        searchNode_->setMagnifierMoveSpeed({});
}

void DoctorThirScene::cleanWillOneBeginOfType(CleanProcessedNode*, CleanType) {
    if (searchNode_)
        searchNode_->hideGarbageHint();
}

void DoctorThirScene::cleanProcessedNodeFoundVirus(CleanProcessedNode*) {
    // The overlay is hidden between uses, so it has to be shown before it can fade in. The stage
    // is pushed only when the fade is over.
    darkOverlay_->run(sequence(show(), fadeIn(0.5f), call(this, &DoctorThirScene::showKillVirusScene)));
}

void DoctorThirScene::showKillVirusScene() {
    // Pushing keeps this room alive underneath, so its nodes are still there when the stage calls
    // back.
    director().pushScene(KillVirusScene::scene({this, &DoctorThirScene::killVirusIsDone}));
}

// The germ is hidden before the overlay starts to fade, so it is already gone when the room
// becomes visible.
void DoctorThirScene::killVirusIsDone() {
    searchNode_->setCurrentVirusIsFixed();
    joystick_->returnToCenter();
    darkOverlay_->run(sequence(fadeOut(0.5f), hide(), call(this, &DoctorThirScene::checkKillVirusIsAllDone)));
}

// One won stage ends the hunt. Removing the search node takes the lens, the mask and the germs
// with it and empties the weak pointer, while the joystick needs another 0.85 seconds to shrink.
void DoctorThirScene::checkKillVirusIsAllDone() {
    joystick_->run(sequence(delay(0.55f), eased(ease::inOut(2), scaleTo(0.3f, 0)),
                            call(this, &DoctorThirScene::gotoDisplay)));
    searchNode_->removeFromParent();
    magnifierTool_->searchEnded();
}
