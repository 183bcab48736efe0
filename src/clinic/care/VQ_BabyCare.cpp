#include "clinic/care/VQ_BabyCare.h"

#include "clinic/care/FeedingBottle.h"
#include "clinic/room/ShakeHint.h"
#include "engine/action/Actions.h"
#include "engine/io/Audio.h"
#include "state/DovirUpIAP.h"
#include "state/GameService.h"
#include "state/GameSharedService.h"
#include "toolkit/Build.h"

using namespace engine;

VQ_BabyCare::VQ_BabyCare()
    : ItemRoom({.screenName = "VQ_babyCare",
                .background = "ui_bg_2.png",
                .displayBackground = "new/ui/ui_bg_2.jpg",
                .stickyAd = false},
               {.groupPictures = {"yl_ui_np_1.png", "yl_ui_wj_1.png", "yl_ui_bg_1.png", "yl_ui_yl_1.png"},
                .groupRise = 1.5f,
                .barSink = 0,
                .badgeScale = 0.6f,
                .seat = "yl_bg_1.png"}),
      pet_(seat()->addChild(NurseryPet::create(GameSharedService::getGameInstance()->petKind))),
      cradle_(*seat(), *pet_), toy_(addAt(pet_, Sprite::create(), atFace(0.5, 1.3), 100)),
      toyHint_(addSprite(pet_, "ys_ui_fg.png", seat()->size().at(0.5, 0.435), 10)),
      sensor_(addChild(VXShakeAccelerateSprite::spriteWithFileName("yl_bg_1.png", this))) {
    const auto leave = [this] {
        audio().playEffect(kMainButtonSound);
        showDisplayScene();
    };
    addTitleBar(1000, {this, leave}, {this, leave});
    toyHint_->setVisible(false);
    toyHint_->run(forever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
    sensor_->setVisible(false);
    sensor_->setAccelerometerEnabled(false);
}

std::vector<CatalogueItem> VQ_BabyCare::itemsOf(int group) const {
    const auto items = GameService::instance()->getCaresOfType(Care::Type{group});
    return {items.begin(), items.end()};
}

bool VQ_BabyCare::isUnlockedForGood(int group, int index) const {
    return !DovirUpIAP::isLocked(Care::Type{group}, index);
}

void VQ_BabyCare::unlockForGood(int group, int index) {
    DovirUpIAP::unlock(Care::Type{group}, index);
}

Node* VQ_BabyCare::createItem(const CatalogueItem& item) {
    return VXTouchableSprite::spriteWithFileName(item.barIcon, this);
}

/// The bottle and the hint stay behind, so the pet must not go on with them.
void VQ_BabyCare::showDisplayScene() {
    toyHint_->setVisible(false);
    bar()->cleanUp();
    if (pet_->mood() == Pet::Mood::Suckling)
        pet_->stopSuckleAnimation();
    ItemRoom::showDisplayScene();
}

Point VQ_BabyCare::atFace(double across, double down) const {
    const Sprite* face = pet_->piece(Pet::Piece::Face);
    return face->position() + face->size().at(across, -down);
}

Rect VQ_BabyCare::mouthArea(double across, double down) const {
    const Point extent = pet_->piece(Pet::Piece::Face)->size().at(0.84645, 0.8217);
    return {atFace(across, down), Size{extent.x, extent.y}};
}

Point VQ_BabyCare::drinkingPlace() const {
    return placeInBar(atFace(0.5, pet_->kind() == PetKind::Cat ? 1 : 1.2));
}

Action VQ_BabyCare::goHome() const {
    return moveTo(0.3f, home_);
}

void VQ_BabyCare::FeedEnable(Node* item) {
    item->setTouchEnabled(true);
}

// Dragging.

void VQ_BabyCare::didStartMovingSprite(VXTouchableSprite* item) {
    // An item that a page turn is taking away cannot be used; it would vanish in the hand. Nor can one that
    // is on its way home, whose home would be lost.
    if (bar()->getItemAtIndex(item->tag()) != item || offersUnlock(item)) {
        item->setTouchEnabled(false);
    } else if (type() == Care::Type::Cradle) {
        item->setTouchEnabled(false);
        chooseCradle(item->tag());
    } else {
        moveOutMenuItem();
        home_ = item->position();
        toyHint_->setVisible(type() == Care::Type::Toy);
    }
}

void VQ_BabyCare::didMoveSprite(VXTouchableSprite* item) {
    if (type() == Care::Type::Feeder && mouthArea(0.12, 1.3).contains(placeOnPet(item)))
        feedBottle(item);
}

void VQ_BabyCare::didEndMovingSprite(VXTouchableSprite* item) {
    const Size body = pet_->piece(Pet::Piece::Body)->size();
    const Rect lap{Point{kSizeDevice.width / 2, 0} + body.at(-0.5, 0.7), body};
    toyHint_->setVisible(false);
    if (type() == Care::Type::Toy && lap.contains(placeOnPet(item)))
        giveToy(item);
    else if (type() == Care::Type::Biscuit && mouthArea(0.15, 0.9535).contains(placeOnPet(item)))
        feedBiscuit(item);
    else
        missed(item);
}

/// The bar comes back at once, and the item when it is home.
void VQ_BabyCare::missed(Node* item) {
    moveInMenuItem();
    item->setTouchEnabled(false);
    item->run(sequence(goHome(), call(this, &VQ_BabyCare::FeedEnable)));
}

// What the items do.

void VQ_BabyCare::feedBottle(VXTouchableSprite* bottle) {
    pet_->playTopHandAnimation();
    bottle->setTouchEnabled(false);
    // The bottle is home again before the milk has gone 4 s, and from then on it can be given again.
    bottle->run(sequence(moveTo(0.3f, drinkingPlace()), call(this, &VQ_BabyCare::babySuckle), delay(4),
                         call(this, &VQ_BabyCare::FeedEnable)));
}

void VQ_BabyCare::babySuckle(Node* bottle) {
    bookPlayAnimation(group());
    pet_->startHavingMilk();
    bottle->setOpacity(0);
    const auto putBack = [this, bottle] {
        bottle->setOpacity(255);
        bottle->setPosition(drinkingPlace());
        pet_->finishMilk();
        bottle->run(sequence(goHome(), delay(0.1f), call(this, [this] { moveInMenuItem(); })));
    };
    auto* inUse =
        addAt(bar(), make<FeedingBottle>(bottle->tag(), Callback<>{bottle, putBack}), drinkingPlace(), 100);
    // The cradle may be rocking, and the mouth with it.
    inUse->schedule("follow", 0, {this, [this, inUse] { inUse->setPosition(drinkingPlace()); }});
}

/// The toy jumps home at once, so it keeps its touch. The bar, out until the smile ends, covers it meanwhile.
void VQ_BabyCare::giveToy(Node* toy) {
    toy->setPosition(home_);
    toy_->setPicture(pictureOf(toy));
    pet_->stopSuckleAnimation();
    pet_->playSmileAnimation({this, [this] { moveInMenuItem(); }});
    pet_->playTopHandAnimation();
    bookPlayAnimation(group());
}

void VQ_BabyCare::feedBiscuit(Node* biscuit) {
    const Point mouth = atFace(0.5, 0.82916667);
    biscuit->setTouchEnabled(false);
    pet_->playTopHandAnimation();
    pet_->playTopHandMoveAnimation();
    biscuit->run(sequence(moveTo(0.3f, placeInBar(mouth)), delay(0.1f),
                          call(pet_, &NurseryPet::startEatingFood), fadeOut(0), goHome(), delay(0.8f),
                          fadeIn(0), call(this, &VQ_BabyCare::FeedEnable)));

    auto* bite = addSprite(pet_, pictureOf(biscuit), mouth, 100);
    bite->setOpacity(0);
    bite->run(sequence(delay(0.3f), fadeOut(1), call(this, [this] { moveInMenuItem(); }), removeSelf()));
    bookPlayAnimation(group());
}

void VQ_BabyCare::chooseCradle(int index) {
    moveOutMenuItem();
    cradle_.change(index);
    shakeHint_ = addChild(createShakeHint(ShakeCaption::Above), 1111111);
    sensor_->setAccelerometerEnabled(true);
}

void VQ_BabyCare::startOrResumeShakeOutFlour(VXShakeAccelerateSprite*) {
    sensor_->setAccelerometerEnabled(false);
    shakeHint_->removeFromParent();
    moveInMenuItem();
    if (!cradle_.rock())
        return;
    pet_->stopSuckleAnimation();
    pet_->playSmileAnimation();
    if (pet_->playShakeTopHandMoveAnimation())
        bookPlayAnimation(static_cast<int>(Care::Type::Cradle));
}
