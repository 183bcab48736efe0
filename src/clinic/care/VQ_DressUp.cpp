#include "clinic/care/VQ_DressUp.h"

#include "clinic/bars/TitleBar.h"
#include "clinic/room/TouchHint.h"
#include "engine/effect/ParticleSystem.h"
#include "engine/io/Audio.h"
#include "state/DovirUpIAP.h"
#include "state/GameService.h"
#include "state/GameSharedService.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {

struct Slot {
    Point topLeft;
    int z;
};
/// Clothes, scarf, hat, glasses.
constexpr Slot kSlots[] = {{{75, 277}, 6}, {{87, 329}, 6}, {{44, 480}, 11}, {{75, 357}, 10}};

} // namespace

VQ_DressUp::VQ_DressUp()
    : ItemRoom({.screenName = "VQ_DressUp", .background = "hz_bg_2.png", .stickyAd = false},
               {.groupPictures = {"hz_ui_yf_1.png", "hz_ui_wj_1.png", "hz_ui_mz_1.png", "hz_ui_yj_1.png"},
                .groupRise = 1.4f,
                .barSink = 0.05f,
                .badgeScale = 1,
                .seat = "hz_bg_1.png"}),
      pet_(seat()->addChild(DressUpPet::create(GameSharedService::getGameInstance()->petKind))),
      prompts_(pet_->addChild(Node::create(), 20)) {
    const Callback<> next{this, &VQ_DressUp::showDisplayScene};
    auto* bar = addTitleBar(1000, next, next);
    bar->getRightButton()->setVisible(true);
    bar->getSkipButton()->setVisible(false);

    for (int group = 0; group < kGroups; ++group) {
        worn_[group] = addAt(pet_, Sprite::create(), kSlots[group].topLeft, kSlots[group].z);
        worn_[group]->setAnchor(anchor::topLeft);
    }
    showPrompt(Pet::Piece::Head, 0.4f);
    showPrompt(Pet::Piece::Body, 0.45f);
    setTouchEnabled(true);
}

std::vector<CatalogueItem> VQ_DressUp::itemsOf(int group) const {
    const auto items = GameService::instance()->getDecorationsOfType(Decoration::Type{group});
    return {items.begin(), items.end()};
}

bool VQ_DressUp::isUnlockedForGood(int group, int index) const {
    return !DovirUpIAP::isLocked(Decoration::Type{group}, index);
}

void VQ_DressUp::unlockForGood(int group, int index) {
    DovirUpIAP::unlock(Decoration::Type{group}, index);
}

Node* VQ_DressUp::createItem(const CatalogueItem& item) {
    auto* button = ControlButton::create(item.barIcon);
    button->setZoomsOnTouch(true);
    button->onTap({this, &VQ_DressUp::putOn});
    return button;
}

void VQ_DressUp::putOn(Node* item) {
    if (offersUnlock(item))
        return;
    markUsed(group());
    worn_[group()]->setPicture(itemsOf(group())[item->tag()].itemPicture);
    if (!std::exchange(starsShown_, true))
        addAt(this, ParticleSystem::create("starEffect.plist"), kSizeDevice.center(), 2)->setScale(0.5f);
}

void VQ_DressUp::showPrompt(Pet::Piece piece, float down) {
    const Sprite* on = pet_->piece(piece);
    addTouchHint(prompts_, on->position() + on->size().at(0.5, -down));
}

bool VQ_DressUp::touchBegan(const Touch& touch) {
    prompts_->removeAllChildren();
    pet_->reactToTouch(touch.location);
    return true;
}

void VQ_DressUp::showDisplayScene() {
    prompts_->removeAllChildren();
    ItemRoom::showDisplayScene();
}

void VQ_DressUp::playRanFaMusic() {
    audio().playEffect("sound/ranfa.mp3");
    schedule("dye", 1, {this, &VQ_DressUp::playRanFaMusic});
}
