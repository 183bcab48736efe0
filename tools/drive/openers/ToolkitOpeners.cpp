/*
 * Opens the toolkit's bars, dialogs and small widgets, each over a scene made for it. Dialogs are
 * opened on the scene that `showWidget` returns, and widgets that belong with videos go into a
 * `WQIAPScene`. The script's number picks a variant, a price or a radius, and is ignored where
 * there is nothing to choose.
 */
#include "app/Interlude.h"
#include "bridge/AppConfig.h"
#include "clinic/bars/DropDiamondNode.h"
#include "clinic/bars/TitleBar.h"
#include "clinic/bars/TitleBarLayer.h"
#include "clinic/popups/BuyCoinLayer.h"
#include "clinic/popups/BuyDiamondLayer.h"
#include "clinic/popups/CBPopLayer.h"
#include "clinic/popups/WarningNotEnoughLayer.h"
#include "clinic/popups/WarningPopLayer.h"
#include "drive/Opener.h"
#include "engine/core/Notices.h"
#include "toolkit/ChargingBoostNode.h"
#include "toolkit/NoticeNames.h"
#include "toolkit/RatingBarService.h"
#include "toolkit/WQIAPScene.h"
#include "toolkit/WQZibboSprite.h"

using namespace engine;

namespace drive {
namespace {

/// Puts a widget in the middle of a scene that pays for videos.
void showInPayingScene(Node* widget) {
    // The scene is created anew for each widget, so nothing is left in it from an earlier one.
    addAt(showWidget(make<WQIAPScene>()), widget, kMiddle);
}

/// 1 and 2 are the warnings of the rooms; 3 and 4 its pictures of a reward.
void openWarning(int number) {
    // The first two go through the layer's own openers, which need only a scene. The others open
    // the bare dialog and then choose its picture. Any number other than 1 to 3 ends in the last
    // case.
    switch (number) {
    case 1: WarningPopLayer::openNotEnough(showWidget()); break;
    case 2: WarningPopLayer::openNoVideo(showWidget()); break;
    case 3: openDialog<WarningPopLayer>(showWidget())->setPictureGet2(); break;
    default: openDialog<WarningPopLayer>(showWidget())->setVideoTitle(); break;
    }
}

/// 1 is short of diamonds, and 2 of coins.
void openNotEnough(int number) {
    openDialog<WarningNotEnoughLayer>(showWidget())
        ->setTitle(number == 1 ? "new/ui/ui_jbuz_9.png" : "new/ui/ui_jbbzz.png");
}

/// 1 is bare, and 2 offers the home-screen shortcut.
void openBaseScene(int number) {
    auto* scene = make<WQIAPScene>();
    // The scene is shown before the offer is scheduled on it.
    showWidget(scene);
    if (number == 2)
        scene->scheduleOnce("offer", 0, {scene, [] { notices().post(kOfferShortcutNotice); }});
}

void openRating(int) {
    // The rating call is given no scene, so one is put up for it beforehand.
    showWidget();
    // The flag is set first, so that it already holds when the rating is asked for.
    AppConfig::getInstance()->setIsRatingPage(true);
    vx::RatingBarService::showRating(0);
}

} // namespace

// The number is the price in `CBPopLayer` and the radius in `WQZibboSprite`. `Interlude` gets an
// empty callback, as nothing here waits for its result.
Openers toolkitOpeners() {
    return {
        {"TitleBar", [](int) { showWidget(TitleBar::create(true)); }},
        {"TitleBarLayer", [](int) { showWidget(TitleBarLayer::create(true)); }},
        {"CBPopLayer",
         [](int price) { openDialog<CBPopLayer>(showWidget())->unlockTool(price, "new/nys/nys_zsq.png"); },
         20},
        {"WarningPopLayer", openWarning},
        {"WarningNotEnoughLayer", openNotEnough},
        {"BuyCoinLayer", [](int) { openDialog<BuyCoinLayer>(showWidget()); }},
        {"BuyDiamondLayer", [](int) { openDialog<BuyDiamondLayer>(showWidget()); }},
        {"RatingBarLayer", openRating},
        {"Interlude", [](int) { showWidget(make<Interlude>(Callback<bool>())); }},
        {"WQIAPScene", openBaseScene},
        {"DropDiamondNode", [](int) { showInPayingScene(vx::DropDiamondNode::create()); }},
        {"ChargingBoostNode", [](int) { showInPayingScene(vx::ChargingBoostNode::create(true)); }},
        {"WQZibboSprite", [](int radius) { showInPayingScene(WQZibboSprite::create(radius, 1)); }, 45},
    };
}

} // namespace drive
