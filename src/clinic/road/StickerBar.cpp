/*
 * Keeps the badge in step with the stored packages, less those still in flight. `shownCount` makes
 * that subtraction, and both the plain refresh and the flip take their number from it. A won
 * package goes through `addFlyingPackage` first and `stickerAnimation` when it lands.
 */
#include "clinic/road/StickerBar.h"

#include "clinic/popups/SheetDigits.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/StartScene.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {

constexpr std::string_view kWatchTimer = "watchForPackages";
constexpr int kHighestDigit = 9;

void stickerCallback() {
    director().pushScene(Sticker::StartScene::scene(), Transition::fade(0.3f));
}

} // namespace

// Members are built in the order the header declares them, and each of these three is the parent
// of the next.
StickerBar::StickerBar()
    : Sprite("newmap/map/map_xlt.png"),
      stickerButton_(addButton(this, {"newmap/map/map_an_4.png"}, fraction(0.7, 0), {this, stickerCallback},
                               {.anchor = anchor::bottom, .zooms = true})),
      badge_(addSprite(stickerButton_, "new/ui/ui_yqt.png", fraction(0.8, 0.8))),
      badgeLabel_(badge_->addChild(createSheetDigits("0", 1), 10)) {
    setAnchor(anchor::bottom);
    addSprite(this, "newmap/map/map_an_1.png", fraction(0.3, 0), 0, anchor::bottom);
    breathAnimation();
}

// With 4 packages stored and 1 in flight, the badge says 3.
int StickerBar::shownCount() const {
    return Sticker::StickersService::getGameInstance()->getUsrCardpackageAllNums() - flyingPackages_;
}

void StickerBar::refreshSticker() {
    const int count = shownCount();
    showCount(count);
    badge_->setVisible(count > 0);
    if (count > 0)
        unschedule(kWatchTimer);
}

// The timer is set before the first refresh, so that a package already there cancels it at once.
void StickerBar::watchForPackages() {
    schedule(kWatchTimer, 10, {this, &StickerBar::refreshSticker});
    refreshSticker();
}

void StickerBar::showCount(int count) {
    const bool fits = count <= kHighestDigit;
    badgeLabel_->setText(fits ? std::to_string(count) : "...");
    badgeLabel_->setScale(fits ? 0.15f : 0.13f);
    badgeLabel_->setPosition(badge_->size().at(0.5, fits ? 0.55 : 0.6));
}

void StickerBar::addFlyingPackage() {
    Sticker::StickersService::getGameInstance()->setUsrCardpackageCountByRare(Sticker::kSuperRare, 1);
    ++flyingPackages_;
}

// The old count must be read before `flyingPackages_` is cleared. Above 9 the badge shows "..."
// before and after, so there is no flip.
void StickerBar::stickerAnimation() {
    const int before = shownCount();
    flyingPackages_ = 0;
    if (before > kHighestDigit)
        return;
    showCount(before);
    badge_->setVisible(true);
    badge_->stopAllActions();
    // The number changes while the badge is squeezed to almost no width.
    badge_->run(sequence(scaleTo(0.3f, 0.001f, 1), delay(0.1f), call(this, &StickerBar::refreshSticker),
                         scaleTo(0.3f, 1), call(this, &StickerBar::breathAnimation)));
}

void StickerBar::breathAnimation() {
    badge_->run(forever(sequence(scaleTo(0.5f, 0.8f), scaleTo(0.5f, 1))));
}
