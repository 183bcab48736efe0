/*
 * Deals the player's unopened packages out as cards or, when there are none, offers a video, the
 * shop and a timed free package. init() makes that choice from the service's count, and
 * openingClosed() checks the count again after an opening. A free package is first entered in the
 * service, and then video() replaces the scene, so that the new init() finds it and deals it. The
 * cards, the bottom bar and the title live in three sibling layers of the scene.
 */
#include "sticker/scenes/StartScene.h"

#include "bridge/ZQSpread.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/io/Audio.h"
#include "state/GameSharedService.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/PackageOpening.h"
#include "sticker/scenes/STKGalleryScene.h"
#include "sticker/scenes/STKMoreScene.h"
#include "sticker/scenes/STKStickersScene.h"
#include "sticker/widgets/FreePackageTimer.h"
#include "sticker/widgets/STKRandomnumber.h"
#include "sticker/widgets/StickersUtil.h"
#include "sticker/widgets/VideoPanel.h"
#include "toolkit/ChargingBoostNode.h"
#include "toolkit/RatingBarService.h"
#include "toolkit/WQBgLayer.h"

using namespace engine;

namespace Sticker {
namespace {

/// Where the cards lie: from the middle, in fractions of the window.
constexpr Point kSlots[] = {{0, 0},       {-0.2, 0.1},   {0.2, 0.1},   {-0.2, -0.1},  {0.2, -0.1},
                            {0.15, -0.1}, {0.15, -0.15}, {0.15, 0.1},  {0.2, -0.15},  {-0.15, -0.1},
                            {0.25, 0.1},  {0.3, 0.1},    {-0.25, 0.1}, {-0.25, -0.1}, {-0.2, -0.15}};
constexpr int kSlotCount = std::size(kSlots);
constexpr float kCardTilts[] = {0, -10, 10};

void followMusicSetting() {
    if (GameSharedService::getGameInstance()->musicOn)
        audio().playMusic("sound/game.mp3");
    else
        audio().stopMusic();
}

void payFreePackage() {
    service().setUsrCardpackageCountByRare(kSuperRare, 1);
}

} // namespace

Scene* StartScene::scene() {
    auto* scene = Scene::create(WQBgLayer::layerWithFile("stickers/ui/ui_bgt_1.jpg"));
    auto* home = scene->addChild(create(), 1);
    // Z orders count among siblings only: the opening, at 80 inside the home layer, still lies
    // beneath both of these.
    scene->addChild(home->bottomLayer_, 2);
    scene->addChild(home->topLayer_, 3);
    return scene;
}

void StartScene::init() {
    ZQSpread::flurryLogEventForApp("StartScene");
    // Pinned by the window's own size, so that what they hold is placed by the window's fractions.
    StickersUtil::scaleLayerToMiddleBottom(bottomLayer_, windowSize());
    StickersUtil::scaleLayerToMiddleTop(topLayer_, windowSize());
    service().setCostMode(COSTMODE::Coins);
    initTitleSpr();
    if (service().getUsrCardpackageAllNums() < 1)
        initPlayBtn();
    else
        initCard();
    followMusicSetting();
    VXSetWQIAPSceneUsingAdBarLayer(true);
    addAt(this, vx::ChargingBoostNode::create(true), size().at(0.89, 0.94) - Point{0, adHeight()}, 1000);
}

void StartScene::initTitleSpr() {
    bar_ = bottomLayer_->addChild(ButtonTitleLayer::create(), 1);
    bar_->connect({}, {this, &StartScene::albumCall}, {this, &StartScene::stickersCall});
    title_ = topLayer_->addChild(TopTitleLayer::create());
    title_->startinit(true, false);
    title_->getLeftBtn()->onTap({this, &StartScene::leftbtnCall});
}

void StartScene::onEnter() {
    WQIAPScene::onEnter();
    showBanner();
    ZQSpread::loadChartBoost();
    // Holds for 23, 33, 43 and so on, but not for 13. The check runs on every entry, so it holds
    // again while the count stays the same.
    if (const int packages = service().getUsrCardPackageNumsByName(kUserName);
        packages >= 23 && packages % 10 == 3)
        vx::RatingBarService::showRating(0);
}

// With packages.

void StartScene::initCard() {
    if (cards_)
        cards_->removeFromParent();
    cards_ = addChild(Menu::create());
    const int total = service().getUsrCardpackageAllNums();
    // A number is used up for each package, even for one that addCard() turns away, so the total
    // must not be below the sum of the counts by rarity, or the iterator would run past the end.
    // The modulo folds the numbers onto the 15 slots: 17 becomes 2.
    const std::vector<int> slots = STKRandomnumber::generateDiffRandV2(total, total);
    auto slot = slots.begin();
    for (const int rare : kRarities)
        if (const UsrCardpackage* packages = service().getUsrCardpackageByRare(rare))
            for (int i = 0; i < packages->count; ++i)
                addCard(packages->resourceName, rare, i, *slot++ % kSlotCount);
    // Of 20 packages 15 are dealt, and the other 5 follow after 15 openings. With 15 or fewer all
    // are on the table, and 0 means that no new deal is due.
    openingsToRebuild_ = total > kSlotCount ? kSlotCount : 0;
}

void StartScene::addCard(const std::string& picture, int rare, int numberInRarity, int slot) {
    // Stands before the check for room, so a super-rare package starts the pulsing even if its own
    // card has to wait. A random fraction of 0.5 gives an interval of 2.5 seconds.
    if (rare == kSuperRare)
        schedule("cradDongh", 1 + 3 * rng::fraction31(), {this, &StartScene::cradDongh});
    if (std::ssize(cards_->children()) == kSlotCount)
        return; // The rest come when these have been opened.
    // Slot 1 holds (-0.2, 0.1), so its card lies at 0.3 of the width and 0.6 of the height.
    auto* card = addAt(cards_, MenuItem::create(picture, {}, {this, &StartScene::cardbtnCall}),
                       fraction(0.5 + kSlots[slot].x, 0.5 + kSlots[slot].y));
    card->setTag(rare);
    card->setRotation(kCardTilts[numberInRarity % 3]);
    card->setScale(0);
    card->run(scaleTo(0.5f, 1));
}

void StartScene::cradDongh() {
    for (Node* card : cards_->children()) {
        const float swelling = 0.3f + 4 * rng::fraction31();
        const float settling = 0.3f + 4 * rng::fraction31();
        card->run(sequence(scaleTo(swelling, 1.1f), scaleTo(settling, 1)));
    }
}

void StartScene::cardbtnCall(Node* card) {
    // No second package can be opened until openingClosed() enables the menu again. The card is
    // hidden and not removed, since the opening is handed the node itself.
    cards_->setEnabled(false);
    card->setVisible(false);
    addChild(make<PackageOpening>(card, title_, bar_, Callback<>{this, &StartScene::openingClosed}), 80);
}

void StartScene::openingClosed() {
    cards_->setEnabled(true);
    // With none left the buttons come up at once. Otherwise the countdown runs only while above 0,
    // so a deal that showed every card is not repeated.
    if (service().getUsrCardpackageAllNums() < 1)
        initPlayBtn();
    else if (openingsToRebuild_ > 0 && --openingsToRebuild_ == 0)
        initCard();
}

// Without.

void StartScene::initPlayBtn() {
    auto* watch = addMenuButton(bottomLayer_, {"stickers/ui/ui_vdbtn_1.png", "stickers/ui/ui_vdbtn_2.png"},
                                {}, {this, &StartScene::queren});
    auto* shop = addMenuButton(bottomLayer_, {"stickers/ui/ui_vdbtn_3.png", "stickers/ui/ui_vdbtn_4.png"}, {},
                               {this, &StartScene::toMore});
    // The places depend on the sizes of the finished buttons. Each inner edge lies 30 points from
    // the middle, so the gap is 60 whatever their widths.
    const Point middle = size().center();
    watch->setPosition(middle + watch->size().at(-0.5, 0.1) - Point{30, 0});
    shop->setPosition({middle.x + shop->width() / 2 + 30, watch->y()});

    auto* timer = FreePackageTimer::create({this, [this] {
                                                payFreePackage();
                                                video();
                                            }});
    addAt(bottomLayer_, timer, middle - watch->size().at(0.5, 0) - timer->size().at(0.3, 1.3), 1);
}

void StartScene::queren() {
    VideoPanel::create("stickers/ui/ui_jbuz_12.png")
        ->popUp(topLayer_, 10, {this, &StartScene::WachVideoClick});
}

void StartScene::WachVideoClick() {
    if (ZQSpread::isVideoOnlyReady())
        ZQSpread::showVideoOnly();
    else
        STKwatchVideo::create()->popUp(topLayer_, 100);
}

void StartScene::videoDismiss(int type) {
    if (!wasWatched(type))
        return;
    // Paid at once, so that the reward does not hang on the short timer, which only swaps the
    // scene.
    payFreePackage();
    scheduleOnce("video", 0.1f, {this, &StartScene::video});
}

void StartScene::video() {
    director().replaceScene(scene());
}

// The ways out.

void StartScene::leftbtnCall() {
    director().popScene();
}

// This way out and the next two replace the scene, so the stack does not grow and a pop still
// leads to what lay beneath.
void StartScene::albumCall() {
    director().replaceScene(STKGalleryScene::scene());
}

void StartScene::stickersCall() {
    director().replaceScene(STKStickersScene::scene());
}

void StartScene::toMore() {
    director().replaceScene(STKMoreScene::scene());
}

void StartScene::backKeyPressed() {
    showExitConfirmDlgJNI();
}

void StartScene::musicItemClick(Control* item) {
    audio().playEffect(kMainButtonSound);
    bool& musicOn = GameSharedService::getGameInstance()->musicOn;
    musicOn = !musicOn;
    // Must follow the flip: musicOn is a reference into the shared settings, and this call reads
    // the same field.
    followMusicSetting();
    item->setPicture(Look::Normal, musicOn ? "ui/ui_volume_1.png" : "ui/ui_volume_3.png");
    item->setPicture(Look::Pressed, musicOn ? "ui/ui_volume_2.png" : "ui/ui_volume_4.png");
}

void StartScene::addToScreenClick() {
    audio().playEffect(kMainButtonSound);
    ZQSpread::addToScreen();
}

} // namespace Sticker
