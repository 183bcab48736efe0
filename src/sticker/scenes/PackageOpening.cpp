/*
 * Plays the opening of one package as a chain of timed steps, where each action sequence ends by
 * calling the next method. `cutCard` fills `drawn_` early, and `tiezhi` later turns it into menu
 * items whose tags are sticker ids. The bar's buttons are off from the constructor until
 * `continud`, so the player can't leave by them halfway. The chain then waits for the continue
 * button, whose tap starts the closing steps.
 */
#include "sticker/scenes/PackageOpening.h"

#include "engine/action/Actions.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/STKDetail.h"
#include "sticker/widgets/StickersUtil.h"

#include <fmt/core.h>

using namespace engine;

namespace Sticker {
namespace {

constexpr const char* kOpenScissors = "stickers/ui/ui_jd_1.png.png";
constexpr const char* kShutScissors = "stickers/ui/ui_jd_2.png.png";
/// The height of the cut, as a fraction of the window.
constexpr double kCutLine = 0.58;

/// With the last package the wait for a free one begins, unless it is under way.
void spendPackage(int rare) {
    // The package is taken off first, so that the total below already leaves it out.
    service().setUsrCardpackageCountByRare(rare, -1);
    if (service().getUsrCardpackageAllNums() == 0 && service().timePdd() <= 0) {
        service().setTime(StickersService::kFreePackageSeconds);
        // The wait is read again after `setTime`, so the notification gets the new one.
        StickersUtil::sendLifeFullNotification(service().timePdd());
    }
}

bool isFirstFind(int id) {
    const UsrStickers* owned = service().getUsrStickersById(id);
    return owned && owned->isNew && owned->count == 1 && !owned->complete;
}

} // namespace

// `rare_` is declared before `package_` and so is set first, which `packagePicture` needs. The
// continue button starts left of the window, at -0.5 of its width, and stays out of view until
// `continud`.
PackageOpening::PackageOpening(const Node* card, TopTitleLayer* title, ButtonTitleLayer* bar,
                               Callback<> closed)
    : ColorLayer(colors::black.withAlpha(200)), rare_(card->tag()), title_(title), bar_(bar),
      closed_(std::move(closed)),
      continue_(addButton(this, {"stickers/ui/ui_continue.png"}, fraction(-0.5, 0.15),
                          {this, &PackageOpening::continueCall}, {.zooms = true})),
      package_(addSprite(this, packagePicture(1), card->position())) {
    enableBar(false);
    package_->setRotation(card->rotation());
    // The cut comes 0.5 + 0.5 + 0.2 + 0.2 = 1.4 seconds after the start. The package starts with
    // the card's tilt, which a full turn leaves unchanged, so `rotateTo` has to straighten it.
    package_->run(sequence(delay(0.5f), together(rotateBy(0.5f, 360), moveTo(0.5f, size().center())),
                           rotateTo(0.2f, 0), delay(0.2f), call(this, &PackageOpening::cutCard)));
}

// `index` counts from 0 and `count` must be at least 1, because the table row is `count - 1`.
Point PackageOpening::restingPlace(int index, int count) {
    constexpr Point kUpToThree[][3] = {
        {{0.5, 0.5}}, {{0.25, 0.5}, {0.75, 0.5}}, {{0.25, 0.65}, {0.75, 0.65}, {0.5, 0.3}}};
    if (count <= 3)
        return kUpToThree[count - 1][index];
    // More share the room between the title bar and the continue button.
    GridLayout grid{count, count == 4 ? 2 : 3};
    // The rows share 0.65 of the window's height. Four stickers get two columns, each half the
    // width; five or more get three.
    grid.cell = {1.0 / grid.columns, 0.65 / grid.rows()};
    return grid.cellTop(index) + Point{0, 0.22 - grid.cell.height / 2};
}

std::string PackageOpening::packagePicture(int piece) const {
    // Each rarity has three pictures in a row: rarity 0 uses 1 to 3, and the flap of rarity 2 is 3
    // * 2 + 3 = 9.
    return fmt::format("stickers/ui/ui_bzd_{}.png", 3 * rare_ + piece);
}

void PackageOpening::enableBar(bool enabled) {
    bar_->getAlbumbtn()->setEnabled(enabled);
    bar_->getStickersbtn()->setEnabled(enabled);
}

void PackageOpening::cutCard() {
    if (const Cardpackage* kind = service().getCardPackageByRare(rare_))
        drawn_ = STKSingleton<STKDrawCardService>::instance()->drawCard(kind->numbers);
    // A draw that gives nothing costs no package. The animation still runs to its end, with no
    // stickers to deal.
    if (!drawn_.empty())
        spendPackage(rare_);

    package_->setPicture(packagePicture(2));
    flap_ = addSprite(this, packagePicture(3), kMiddle, 2, {1, 0.8});
    // The anchor on the right edge makes the flap turn there. The shift brings its middle back to
    // the window's: 1 - 0.5 across and 0.8 - 0.3 up are both 0.5.
    flap_->setPosition(size().center() + flap_->size().at(0.5, 0.3));
    scissors_ = addSprite(this, kOpenScissors, fraction(-0.5, kCutLine), 3);
    scissors_->run(
        sequence(moveTo(0.2f, size().at(0.2, kCutLine)), delay(0.5f), call(this, &PackageOpening::donghua)));
}

void PackageOpening::donghua() {
    scissors_->run(forever(animate({kOpenScissors, kShutScissors}, 0.1f)));
    scissors_->run(moveTo(1.3f, size().at(0.8, kCutLine)));
    // The flap keeps the time here: `donghua1` is called after 1 + 0.2 = 1.2 seconds.
    flap_->run(sequence(rotateTo(1, 5), moveTo(0.2f, size().center() + flap_->size().at(0.5, 0.35)),
                        call(this, &PackageOpening::donghua1), rotateTo(0.1f, 0)));
}

void PackageOpening::donghua1() {
    // The snipping runs forever, so it has to be stopped. It may stop on the shut picture, hence
    // the open one is set again.
    scissors_->stopAllActions();
    scissors_->setPicture(kOpenScissors);
    scissors_->run(sequence(rotateTo(0.1f, -90), delay(0.2f), call(this, &PackageOpening::openCard)));
}

void PackageOpening::openCard() {
    flap_->setVisible(false);
    scissors_->setVisible(false);
    package_->run(sequence(scaleBy(0.2f, 1.4f, 0.8f), scaleTo(0.2f, 1), moveTo(0.2f, size().at(0.5, -0.5)),
                           call(this, &PackageOpening::tiezhi), delay(0.5f),
                           call(this, &PackageOpening::continud)));
}

void PackageOpening::tiezhi() {
    // The menu is made even for an empty draw, since `continueCall` walks its children.
    stickers_ = addChild(Menu::create());
    const int count = std::ssize(drawn_);
    for (int i = 0; i < count; ++i)
        addSticker(drawn_[i], PercentageToPoint(restingPlace(i, count), this));
    title_->refreshProgress();
}

void PackageOpening::addSticker(const Stickers& sticker, Point place) {
    auto* item = addAt(
        stickers_, MenuItem::create(sticker.resourceName, {}, {this, &PackageOpening::tiezhixx}), kMiddle);
    item->setTag(sticker.stickersId);
    item->setScale(0);
    if (isFirstFind(sticker.stickersId))
        addSprite(item, kNewMark, fraction(0, 1))->run(pulse(1.5f));
    item->run(
        forever(sequence(moveTo(0.2f, place), scaleTo(0.2f, 1), together(scaleTo(1, 1.05f), rotateTo(1, 3)),
                         together(scaleTo(1, 1), rotateTo(1, -3)))));
}

void PackageOpening::tiezhixx(Node* item) {
    STKDetail::open(item->tag());
}

void PackageOpening::continud() {
    bar_->refreshNewMark();
    continue_->run(eased(ease::backOut, moveTo(0.7f, size().at(0.8, 0.15))));
    continue_->run(pulse(1.1f, 1));
    enableBar(true);
}

void PackageOpening::continueCall() {
    // A second tap would start the closing steps twice.
    continue_->setEnabled(false);
    ControlButton* pocket = bar_->getStickersbtn();
    for (Node* item : stickers_->children()) {
        // Without this the endless sway would keep pulling the sticker back to its resting place.
        item->stopAllActions();
        item->run(together(eased(ease::exponentialInOut, moveTo(0.7f, pocket->position())),
                           eased(ease::exponentialInOut, scaleTo(1, 0))));
    }
    // The fade begins after 0.5 seconds and lasts 1, but the layer closes 0.5 seconds into it.
    // That is 1 second after the tap, just as the stickers have shrunk to nothing.
    pocket->run(sequence(scaleTo(0.2f, 3), scaleTo(0.3f, 1), call(this, &PackageOpening::popLayerAction),
                         delay(0.5f), call(this, &PackageOpening::closeCall)));
}

void PackageOpening::popLayerAction() {
    run(fadeTo(1, 0));
}

void PackageOpening::closeCall() {
    removeFromParent();
    closed_();
}

} // namespace Sticker
