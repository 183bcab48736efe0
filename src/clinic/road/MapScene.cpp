/*
 * Builds the shared frame of a map in the constructor, and renews the banner and the coins on
 * entry and after a reward. A derived map that overrides `onEnter` must call this one, or that
 * renewal is skipped.
 */
#include "clinic/road/MapScene.h"

#include "bridge/ZQAD.h"
#include "clinic/bars/TitleBarLayer.h"
#include "clinic/road/StickerBar.h"
#include "engine/action/Actions.h"
#include "engine/io/Audio.h"
#include "state/GameService.h"
#include "toolkit/Build.h"
#include "toolkit/RatingBarService.h"

using namespace engine;

MapScene::MapScene(Scene* (*previous)(), bool hasStickerBar)
    : titleBar_(addChild(TitleBarLayer::create(true), kTitleBarZ)),
      stickerBar_(hasStickerBar ? addAt(this, make<StickerBar>(), fraction(0.5, 0), 2) : nullptr) {
    titleBar_->getRightButton()->setVisible(false);
    // `previous` is copied, as the tap comes after the constructor has returned.
    const auto backCallback = [previous] {
        audio().playEffect(kMainButtonSound);
        fadeToScene(previous());
    };
    titleBar_->getLeftButton()->onTap({this, backCallback});
    adBarLayer()->setVisible(true);
    if (GameService::instance()->takeRatingDue())
        vx::RatingBarService::showRating(0.4f);
}

Action MapScene::downUpAnimation() {
    // The two moves cancel out, so the place does not drift.
    return forever(sequence(moveBy(0.3f, {0, -5}), moveBy(0.3f, {0, 5})));
}

void MapScene::onEnter() {
    WQIAPScene::onEnter();
    refreshTop();
}

void MapScene::refreshTop() {
    ZQAD::showAD(true, true, 0);
    ZQAD::showMCAdStickee(false, 0);
    titleBar_->reloadCoins();
}
