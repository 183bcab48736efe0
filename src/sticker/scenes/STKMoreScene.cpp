/*
 * Sells packages for coins. The scene is its own grid: the scroll view asks it for a cell per row
 * of `kOffers`, and the row's index travels as the tag of the buy button. A tap leads through that
 * tag to `buy`, which takes the price and adds the packages, or opens the video panel if the
 * balance is too low. A notice keeps the shown balance up to date while the scene is on screen.
 */
#include "sticker/scenes/STKMoreScene.h"

#include "bridge/ZQSpread.h"
#include "engine/core/Notices.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/STKObtaincard.h"
#include "sticker/scenes/StartScene.h"
#include "sticker/widgets/StickersUtil.h"
#include "sticker/widgets/VideoPanel.h"
#include "toolkit/NoticeNames.h"
#include "toolkit/WQBgLayer.h"

#include <fmt/core.h>

using namespace engine;

namespace Sticker {
namespace {

// What a buyer gets, its price in coins and in diamonds, and the number in its picture names.
// `buy` also hands that number to the service.
struct Offer {
    int packages;
    int coins;
    int diamonds;
    int pictureNumber;
};
// The order is the order on screen. The count of cells and their total height follow from the
// table's size.
constexpr Offer kOffers[] = {{10, 400, 200, 2}, {3, 130, 65, 3}, {1, 50, 25, 4}};

constexpr std::string_view kCoin = "stickers/ui/ui_jbd.png";
constexpr int kPanelZ = 100;
/// An offer's card is as wide as the window. The grid places it by its packages, which lie this far in.
constexpr float kPackagesX = 53;
constexpr float kOfferHeight = 115, kGridMargin = 20, kTopBarDepth = 65;
/// Fills the room that a tall window leaves under the offers.
constexpr std::string_view kClouds = "stickers/ui/ui_more_clouds.png";

Label* addAmount(Node* parent, int amount, Place place) {
    auto* label = addLabel(parent, std::to_string(amount), {.size = 20}, colors::white, place, 2);
    label->setScale(0.8f);
    return label;
}

} // namespace

// The background is a layer of its own, and the shop lies over it.
Scene* STKMoreScene::scene() {
    auto* scene = Scene::create(WQBgLayer::layerWithFile("stickers/ui/ui_bgt_2.jpg"));
    scene->addChild(create(), 10);
    return scene;
}

std::string STKMoreScene::offerPicture(int number) {
    return fmt::format("stickers/ui/ui_kp_{}.png", number);
}

std::string STKMoreScene::offerCaption(int number) {
    return fmt::format("stickers/ui/ui_wz_{}.png", number);
}

STKMoreScene::STKMoreScene()
    : FixedGrid({.count = std::size(kOffers),
                 .columns = 1,
                 .cell = {100, kOfferHeight},
                 .topMargin = kGridMargin,
                 .bottomMargin = kGridMargin}) {}

void STKMoreScene::init() {
    adBarLayer()->setVisible(false);
    // The mode is chosen before `addBalanceBar` reads the balance.
    service().setCostMode(COSTMODE::Coins);
    // The list ends below the top bar, which takes 65 of the height.
    const float viewHeight = height() - kTopBarDepth;
    auto* clouds = addSprite(this, kClouds, fraction(0.5, 0), -1, anchor::bottom);
    // Three offers and two margins take 3 * 115 + 2 * 20 = 385. The clouds appear only if what is
    // left of the view is at least their own height.
    clouds->setVisible(viewHeight - std::size(kOffers) * kOfferHeight - 2 * kGridMargin >= clouds->height());
    addChild(STKPopSrcollView::createInLayer(this, {0, 0, kSizeDevice.width, viewHeight}));
    addSprite(this, "stickers/ui/ui_dtt.png", fraction(0, 1), 0, anchor::topLeft);
    addMenuButton(this, kCloseButton, fraction(0.9, 0.93), {this, &STKMoreScene::Mopub});
    addBalanceBar();
}

void STKMoreScene::addBalanceBar() {
    auto* bar = addSprite(this, "stickers/ui/ui_jbt.png", fraction(0.18, 0.93));
    balance_ = addAmount(bar, service().getGemNums(), fraction(0.2, 0.5));
    addSprite(bar, kCoin, fraction(0.61, 0.5));
    addMenuButton(bar, {"stickers/ui/ui_jbtan_1.png", "stickers/ui/ui_jbtan_2.png"}, bar->size().at(1, 0.5),
                  {this, &STKMoreScene::coinAddbtnCall});
}

Node* STKMoreScene::nodeInScrollViewAtIndex(STKPopSrcollView* view, int index) {
    const Offer& offer = kOffers[index];
    auto* cell = view->content()->addChild(WidgetImage::create("stickers/ui/offer.png"));
    // Anchors are fractions, so the distance is divided by the card's width: a card 530 wide gets
    // 53 / 530 = 0.1. The grid's point then falls on the packages, not on the card's middle.
    cell->setAnchor({kPackagesX / cell->width(), 0.5});
    auto* packages = cell->addChild(WidgetImage::create(offerPicture(offer.pictureNumber)));
    addSprite(packages, offerCaption(offer.pictureNumber), {0.35 * view->width(), 0});

    // The last argument is the tag, by which the tap handler finds the offer.
    auto* button = packages->addChild(WidgetButton::create("stickers/ui/ui_ant_1.png"), 0, index);
    button->setX(view->width() - 1.1f * button->width());
    button->onTap({this, &STKMoreScene::selectCoinCellInScrollItemMenuCallFunc});
    addAmount(button, offer.coins, fraction(-0.165, 0));
    addSprite(button, kCoin, fraction(0.2, 0));
    return cell;
}

void STKMoreScene::onEnter() {
    WQIAPScene::onEnter();
    hideBanner();
    // Observed from entering to leaving, so the label is not updated while the scene is off
    // screen.
    notices().observe(kRefreshCoinsNotice, {this, &STKMoreScene::refreshCostCoins});
}

void STKMoreScene::onExit() {
    WQIAPScene::onExit();
    notices().stopObserving(this, kRefreshCoinsNotice);
}

void STKMoreScene::refreshCostCoins() {
    balance_->setText(std::to_string(service().getGemNums()));
}

void STKMoreScene::selectCoinCellInScrollItemMenuCallFunc(Node* button) {
    buy(button->tag(), kOffers[button->tag()].coins);
}

void STKMoreScene::selectCellInScrollItemMenuCallFunc(Node* button) {
    buy(button->tag(), kOffers[button->tag()].diamonds);
}

void STKMoreScene::buy(int index, int price) {
    const Offer& offer = kOffers[index];
    // A balance equal to the price is enough. With 399 coins the offer at 400 opens the panel
    // instead, and nothing is taken or added.
    if (service().getGemNums() < price) {
        coinAddbtnCall();
        return;
    }
    // The argument is a change, not a new balance, so a price of 130 is passed as -130. The
    // package count below works the same way, with a positive number.
    service().setGemNums(-price);
    service().setTime(service().timePdd());
    service().setUsrCardpackageCountByRare(kSuperRare, offer.packages);
    // The service is given the details of the purchase before the next scene is created.
    service().setPackeNum(offer.pictureNumber);
    service().setSelectIsdo(0);
    director().pushScene(STKObtaincard::scene());
}

void STKMoreScene::coinAddbtnCall() {
    // The panel comes first, and the video starts when the panel calls back.
    VideoPanel::create("extensions/adModule/dropCoin/ui_tkwz_1.png")
        ->popUp(this, kPanelZ, {this, &STKMoreScene::WachVideoClick});
}

void STKMoreScene::WachVideoClick() {
    // If no video is ready, a second panel opens in its place, so the tap still has a visible
    // result.
    if (ZQSpread::isCBVideoReady())
        ZQSpread::showCBVideo();
    else
        STKwatchVideo::create()->popUp(this, kPanelZ);
}

void STKMoreScene::Mopub() {
    leaveAfterBannerRequest(this, {this, &STKMoreScene::closeBtnCall});
}

void STKMoreScene::closeBtnCall() {
    // The front page is created anew here, not returned to by a pop.
    director().replaceScene(StartScene::scene());
}

} // namespace Sticker
