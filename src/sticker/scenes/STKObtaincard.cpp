#include "sticker/scenes/STKObtaincard.h"

#include "engine/action/Actions.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/STKMoreScene.h"
#include "sticker/scenes/StartScene.h"
#include "sticker/widgets/StickersUtil.h"

using namespace engine;

namespace Sticker {

STKObtaincard::STKObtaincard() : pageDone_(service().getSelectIsdo() == 1) {
    addBackdrop();
    addPrize();
    addButton(this, {"stickers/ui/ui_bgx.png"}, fraction(0.9, 0.94), {this, &STKObtaincard::removeScene},
              {.zooms = true});
    run(sequence(delay(0.4f), call(this, &STKObtaincard::callfun)));
}

/// The rays and the frame are each one quarter, turned or mirrored into the other three. They grow with the
/// fill factor of the window's own size, which is 1, so their pictures are drawn large enough to reach the
/// corners of the tallest window by themselves.
void STKObtaincard::addBackdrop() {
    const float fill = StickersUtil::calculateFillScaleTimes(windowSize());
    addChild(ColorLayer::create({105, 208, 224}), -10)->setScale(1.1f * fill);
    rays_ = addAt(this, Node::create(), kMiddle, -5);
    rays_->setScale(1.3f * fill);
    for (const float turn : {0, 90, 180, 270})
        addSprite(rays_, "stickers/ui/ui_js_bg1.png", {}, 0, anchor::bottomLeft)->setRotation(turn);
    auto* frame = addAt(this, Node::create(), kMiddle, -1);
    frame->setScale(1.2f * fill);
    for (const float x : {1, -1})
        for (const float y : {1, -1})
            addSprite(frame, "stickers/ui/ui_js_bg2.png", {}, 0, anchor::bottomLeft)->setScale(x, y);
}

void STKObtaincard::addPrize() {
    addSprite(this, "stickers/ui/ui_zh.png", fraction(0.5, 0.82));
    auto* disc = addSprite(this, "stickers/ui/ui_js_yuan.png", kMiddle);
    if (pageDone_) {
        addSprite(disc, "stickers/ui/ui_js_yuan_1.png", kMiddle);
        addSprite(this, "stickers/ui/ui_wz_5.png", fraction(0.5, 0.2));
        return;
    }
    const int offer = service().getPackeNum();
    addSprite(disc, STKMoreScene::offerPicture(offer), kMiddle)->setScale(1.2f);
    addSprite(this, "stickers/ui/ui_wz_7.png", fraction(0.5, 0.3));
    addSprite(this, STKMoreScene::offerCaption(offer), fraction(0.5, 0.22))->setScale(1.2f);
}

void STKObtaincard::onEnter() {
    hideBanner();
}

void STKObtaincard::callfun() {
    rays_->run(forever(rotateBy(1, 40)));
}

void STKObtaincard::removeScene() {
    director().popScene();
    if (!pageDone_)
        director().replaceScene(StartScene::scene());
}

} // namespace Sticker
