/*
 * Builds the celebration from back to front: colour, rays, confetti, then the title and the logo,
 * so the order of the calls in the constructor is the drawing order. The close button and the back
 * key both end in closeButtonCallback. That pops the scene, so it must have been pushed over
 * another one.
 */
#include "clinic/older/UnlockNewScene.h"

#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "clinic/older/CloseButton.h"
#include "engine/action/Actions.h"
#include "engine/io/Audio.h"
#include "state/HallService.h"

#include <cmath>
#include <fmt/core.h>

using namespace engine;

UnlockNewScene::UnlockNewScene() {
    adBarLayer()->setVisible(false);
    addChild(ColorLayer::create({105, 208, 224}));
    addRays();
    addConfetti();
    addSprite(this, "new/ui/ui_js_zi.png", fraction(0.5, 0.8));
    auto* circle = addSprite(this, "new/ui/ui_js_yuan.png", kMiddle);
    // The level is read once, while the scene is built, so a purchase has to be recorded before
    // that.
    addSprite(circle, fmt::format("new/ui/ui_js_logo{}.png", HallService::instance()->getMaxLevel()), kMiddle,
              1);
    addCloseButton(this, "new/ui/ui_bgx.png", {this, &UnlockNewScene::closeButtonCallback})
        ->setZoomsOnTouch(true);
    ZQAD::showAD(false, true, 0);
}

/// Four quarters, each long enough to reach the window's corners as it turns.
void UnlockNewScene::addRays() {
    auto* rays = addAt(this, Node::create(), kMiddle);
    for (int quarter = 0; quarter < 4; ++quarter) {
        auto* ray = addSprite(rays, "new/ui/ui_js_bg1.png", {}, 0, anchor::bottomLeft);
        // A quarter starts at the middle, so it must span half the window's diagonal. For a window
        // of 480 by 320 that is about 288, and a picture 144 wide is scaled by about 2.
        ray->setScale(std::hypot(width(), height()) / 2 / ray->width());
        ray->setRotation(90.f * quarter);
    }
    // At 50 degrees a second, a full turn takes 7.2 seconds.
    rays->run(forever(rotateBy(1, 50)));
}

/// One quarter of the window, mirrored into the other three.
void UnlockNewScene::addConfetti() {
    for (const Point mirror : {Point{1, 1}, Point{1, -1}, Point{-1, -1}, Point{-1, 1}}) {
        auto* quarter = addSprite(this, "new/ui/ui_js_bg2.png", kMiddle, 0, anchor::bottomLeft);
        // Half of the scale that would fill the whole window, as each picture covers one quarter.
        // The negative factors then flip it about its corner in the middle.
        const float scale = fillScale(quarter->size(), size()) / 2;
        quarter->setScale(mirror.x * scale, mirror.y * scale);
    }
}

void UnlockNewScene::onEnter() {
    WQIAPScene::onEnter();
    ZQSpread::startGAIScreenForApp("UnlockNewScene");
    ZQAD::showAD(false, true, 0);
}

void UnlockNewScene::closeButtonCallback() {
    // Played here and not by the button, so that the back key sounds the same.
    audio().playEffect(kMainButtonSound);
    director().popScene();
}
