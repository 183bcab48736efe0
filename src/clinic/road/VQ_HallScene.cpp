/*
 * Runs the reception as a chain of actions, in which the last step of each walk calls the next
 * method. `bringPet` starts it from the constructor, `putPetDown` creates the pet and its speech
 * tip, and `nextCallback` sends in the doctor, who needs both. When he is outside again, the tip
 * screen opens. The pet kind and hall level are read once at the start and also handed to the
 * shared service. The bonus button is kept apart from the walk, and is updated by a notice.
 */
#include "clinic/road/VQ_HallScene.h"

#include "bridge/ZQAD.h"
#include "clinic/bars/DailyTaskButton.h"
#include "clinic/bars/DropDiamondNode.h"
#include "clinic/bars/TitleBarLayer.h"
#include "clinic/popups/OpenMiniGames.h"
#include "clinic/road/BonusTimer.h"
#include "clinic/road/Scenery.h"
#include "clinic/road/SelectLevelTipLayer.h"
#include "clinic/road/VXBonusMenuItem.h"
#include "clinic/road/VX_BonusLayer.h"
#include "clinic/road/WorkPlaceMapScene.h"
#include "engine/action/Actions.h"
#include "engine/core/Notices.h"
#include "engine/io/Audio.h"
#include "engine/scene/PictureCache.h"
#include "state/GameSharedService.h"
#include "state/HallService.h"
#include "toolkit/WQUtilities.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kWalkSeconds = 1.5f;
/// The number of the speech tip's picture, by hall level from 1.
constexpr int kTipPictures[] = {3, 5, 7, 9, 11, 1, 1};

Rig* createRig(std::string_view name) {
    // The name serves twice, as the folder and as the file in it.
    return Rig::create(fmt::format("ccs/{0}/{0}.ExportJson", name));
}

// The action keeps only the pointer to the name until it runs, so pass a string literal or
// something else that lives as long.
Action play(Rig* rig, const char* animation) {
    return call(rig, [=] { rig->play(animation); });
}

void playDressup() {
    fadeToScene(SelectLevelTipLayer::scene(static_cast<int>(Door::DressUp)));
}

} // namespace

Scene* VQ_HallScene::scene() {
    pictures().removeUnused();
    return Scene::create(make<VQ_HallScene>());
}

// `counter_` is a child of `background_` and must stay declared after it. Being in the scenery, it
// keeps its place in the picture at any window size.
VQ_HallScene::VQ_HallScene()
    : petKind_(petKindOf(HallService::instance()->getCurrentMainLevel())),
      hallLevel_(HallService::instance()->getCurrentLevel()),
      background_(addScenery(this, "new/ui/ui_dt_bg.jpg")),
      counter_(addSprite(background_, "new/ui/ui_dt_zm.jpg", fraction(0.5, 0), 100, anchor::bottom)) {
    auto* shared = GameSharedService::getGameInstance();
    shared->spaSecStep = shared->spaceFirStep = 1;
    shared->hallLevel = hallLevel_;
    shared->petKind = petKind_;

    addSprite(counter_, "new/ui/ui_dt_dz.png", kMiddle, 1, anchor::bottom);
    addHiddenControls();
    bringPet();
}

void VQ_HallScene::addHiddenControls() {
    auto* drop = addAt(background_, vx::DropDiamondNode::create(), fraction(0.2, 0.25), 98);

    auto* dressUp =
        addButton(this, {"new/ui/ui_dt_hzan_1.png"}, {}, {this, playDressup}, {.z = 1000, .priority = -127});
    dressUp->setPosition({0.7 * dressUp->width(), 0.1 * height()});
    dressUp->run(DailyTaskButton::attentionPulse());

    auto* games = addChild(DailyTaskButton::create(), 1000);
    games->setPosition({width() - 0.7 * games->width(), 0.1 * height()});
    games->onTap({this, &VQ_HallScene::playMiniGame});
    games->startAnimation();

    titleBar_ = addChild(TitleBarLayer::create(true), 100);
    titleBar_->getLeftButton()->onTap({this, &VQ_HallScene::backCallback});
    titleBar_->getRightButton()->onTap({this, &VQ_HallScene::nextCallback});

    // The bar is built although it is hidden, because `onEnter`, `putPetDown` and `nextCallback`
    // all use it.
    for (Node* control :
         std::initializer_list<Node*>{drop, dressUp, games, titleBar_->getRightButton(), titleBar_})
        control->setVisible(false);
}

void VQ_HallScene::onEnter() {
    WQIAPScene::onEnter();
    showAds();
    titleBar_->reloadCoins();
    // The reference is weak, so an item that was removed is built anew the next time the scene is
    // entered.
    if (!bonusItem_)
        addBonusButton();
    notices().observe(bonus::kRefreshNotice, {this, &VQ_HallScene::bonusButtonRefresh});
}

void VQ_HallScene::onExit() {
    notices().stopObserving(this, bonus::kRefreshNotice);
    WQIAPScene::onExit();
}

void VQ_HallScene::showAds() const {
    // The last argument turns to 1 once the player has opened the mini games from here.
    ZQAD::showAD(true, true, playedMiniGame_ ? 1 : 0);
    ZQAD::showMCAdStickee(true, 2);
}

Rig* VQ_HallScene::addStaff(std::string_view animation) {
    auto* person = background_->addChild(createRig(fmt::format("doctor_{}", petWord(petKind_))), 99);
    // With the anchor at the feet, `floorAt` gives the point where the person stands.
    person->setAnchor(anchor::bottom);
    person->play(animation);
    return person;
}

void VQ_HallScene::bringPet() {
    nurse_ = addStaff("unrse");
    // More than half her width beyond the left edge, so that she starts out of sight. She leaves
    // by the same point.
    const Point outside = floorAt(-0.6f * nurse_->width());
    nurse_->setPosition(outside);
    // She reaches the counter after 0.5 + 1.5 = 2 s and puts the pet down. After 0.2 s more she
    // turns back, and at 3.7 s she is outside and the doctor is called.
    nurse_->run(sequence(delay(0.5f), moveTo(kWalkSeconds, floorAt(0.53f * width())),
                         play(nurse_, "unrse_stop"), call(this, &VQ_HallScene::putPetDown), delay(0.2f),
                         play(nurse_, "unrse1"), moveTo(kWalkSeconds, outside),
                         call(this, &VQ_HallScene::nextCallback)));
}

void VQ_HallScene::putPetDown() {
    // The pet is a child of the counter, so its place is a fraction of the counter's size, not of
    // the window's.
    pet_ = addAt(counter_, createRig(petWord(petKind_)), fraction(0.5, 0.75), 10);
    pet_->setAnchor({0.4, 0});
    pet_->setScale(0.6f);
    pet_->play("blink");
    initWord();
    titleBar_->getJiantouTipSp()->setVisible(true);
    titleBar_->showRightButtonAnimated();
}

void VQ_HallScene::initWord() {
    wordTip_ = addSprite(pet_, "new/ui/ui_tskt.png", fraction(0.18, 0.55), 100, anchor::bottomLeft);
    wordTip_->setOpacity(0);
    wordTip_->setScale(0.2f);
    wordTip_->run(sequence(delay(0.2f), together(fadeIn(0.3f), scaleTo(0.3f, 1))));
    // Level 1 takes picture 3 and level 7 takes picture 1. A level outside the table leaves the
    // tip without a picture, and the index never runs past the end.
    if (hallLevel_ >= 1 && hallLevel_ <= std::ssize(kTipPictures))
        addSprite(wordTip_, fmt::format("new/ui/ui_dt_tb_{}.png", kTipPictures[hallLevel_ - 1]),
                  fraction(0.5, 0.6));
    wordTip_->setVisible(false);
}

// Both the bar's right button and the end of the nurse's walk lead here, and `doctor_` lets only
// the first of them through. It must not run before `putPetDown`, which creates `wordTip_`.
void VQ_HallScene::nextCallback() {
    if (doctor_)
        return;
    titleBar_->getRightButton()->setTouchEnabled(false);
    titleBar_->getJiantouTipSp()->setVisible(false);
    wordTip_->run(scaleTo(0.3f, 0));

    doctor_ = addStaff("doctor");
    const Point outside = floorAt(width() + doctor_->width());
    doctor_->setPosition(outside);
    // He is at the counter after 1.6 s, takes the pet, waits 0.5 s and is outside again at 3.6 s.
    doctor_->run(sequence(delay(0.1f), moveTo(kWalkSeconds, floorAt(0.52f * width())),
                          call(this, &VQ_HallScene::takePet), delay(0.5f), play(doctor_, "doctor1"),
                          moveTo(kWalkSeconds, outside),
                          call(this, &VQ_HallScene::peopleInDoorSceneEndCallback)));
}

void VQ_HallScene::takePet() {
    doctor_->play("doctor_stop");
    // The pet is only hidden, so `pet_` and the tip hanging on it stay valid while the actions run
    // on.
    pet_->setVisible(false);
}

void VQ_HallScene::peopleInDoorSceneEndCallback() {
    // The door's number is one above the hall level: level 1 opens the tip of door 2.
    fadeToScene(SelectLevelTipLayer::scene(hallLevel_ + 1));
}

void VQ_HallScene::backCallback() {
    audio().playEffect(kMainButtonSound);
    HallService::instance()->setCurrentSubLevelUp();
    fadeToScene(WorkPlaceMapScene::scene());
}

void VQ_HallScene::playMiniGame() {
    audio().playEffect(kMainButtonSound);
    playedMiniGame_ = true;
    openMiniGames();
}

void VQ_HallScene::addBonusButton() {
    bonusItem_ = VXBonusMenuItem::create("new/ui/b1.png", "new/ui/b2.png", "new/ui/b3.png",
                                         {this, &VQ_HallScene::showBonusLayer});
    bonusItem_->setPosition({width() / 2, bonusItem_->height() / 2});
    addChild(Menu::create(bonusItem_), 1000);
    bonusItem_->setVisible(false);
}

void VQ_HallScene::showBonusLayer() {
    audio().playEffect(kSubButtonSound);
    // Added to the parent, which makes the bonus layer a sibling of this screen and not a part of
    // it.
    parent()->addChild(VX_BonusLayer::create(), 50);
}

void VQ_HallScene::bonusButtonRefresh() {
    // The item may be gone already, since a used-up bonus removes it below.
    if (!bonusItem_)
        return;
    if (bonus::isUsedUp())
        bonusItem_->removeFromParent();
    else
        bonusItem_->setEnabled(false);
    WQUtilities::sendLifeFullNotification(bonus::period());
    titleBar_->reloadCoins();
}
