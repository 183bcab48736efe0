/*
 * Shows the sticker whose id the service holds. `open` stores that id before it creates the scene,
 * because the constructor reads it to build everything. The way out is either back to the scene
 * below, or on to the album page where the sticker belongs.
 */
#include "sticker/scenes/STKDetail.h"

#include "engine/action/Actions.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/STKGalleryScene.h"
#include "sticker/widgets/StickersUtil.h"
#include "toolkit/WQBgLayer.h"
#include "toolkit/WQLanguages.h"

#include <fmt/core.h>

using namespace engine;

namespace Sticker {

void STKDetail::open(int stickerId) {
    service().setStickerId(stickerId);
    director().pushScene(scene());
}

STKDetail::STKDetail() {
    addChild(WQBgLayer::layerWithFile("stickers/ui/detail.jpg"));
    addButton(this, {kCloseButton.normal}, fraction(0.89, 0.92), {this, &STKDetail::Mopub});

    const int id = service().getStickerId();
    const Stickers* sticker = service().getStickersById(id);
    const UsrStickers* owned = service().getUsrStickersById(id);
    // For an unknown or unowned sticker, the scene has just its background and close button.
    if (!sticker || !owned)
        return;

    const std::string font = getFont("MicrosoftNewTaiLue-Bold");
    addLabel(this, fmt::format("#{}", numberOf(id)), {40, font}, {232, 72, 232}, fraction(0.5, 0.8));
    // `:d` prints the flag as a number, so a sticker that is stuck, with two spares, reads "( 1
    // glued , 2  left )".
    addLabel(this, fmt::format("( {:d}  glued , {}  left )", owned->complete, owned->count), {20, font},
             colors::white, fraction(0.5, 0.74));
    auto* picture = addSprite(this, sticker->resourceName, kMiddle);
    picture->setScale(0);
    picture->run(scaleTo(0.2f, 1.2f));
    if (!owned->complete)
        addButton(this, {"stickers/ui/ui_stick_1.png", "stickers/ui/ui_stick_2.png"}, fraction(0.85, 0.1),
                  {this, &STKDetail::stickCall});
}

void STKDetail::onEnter() {
    hideBanner();
}

void STKDetail::Mopub() {
    leaveAfterBannerRequest(this, {this, &STKDetail::closeCall});
}

void STKDetail::closeCall() {
    director().popScene();
}

void STKDetail::stickCall() {
    const int pageId = service().getPhotoPaperIdByStickersId(service().getStickerId());
    // The page is set before the album is created, because the album reads it in `init`.
    if (const PhotoPaper* page = service().getPhotoPaperById(pageId))
        service().setpagenum(page->name);
    // This scene is popped first, so that the album replaces the scene below it and not this one.
    director().popScene();
    director().replaceScene(STKGalleryScene::scene(), Transition::slideIn(0.3f, Edge::Right));
}

} // namespace Sticker
