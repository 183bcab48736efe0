/*
 * Lays out the stickers that the player holds in a scrolling grid and opens the detail of the one
 * tapped. The constructor copies the records with a count above zero into held_, and the shelves
 * are built from that copy. Once the transition has ended, the new marks are cleared in the
 * service alone, so shelves built later in the same visit still show them.
 */
#include "sticker/scenes/STKStickersScene.h"

#include "engine/core/Notices.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/STKDetail.h"
#include "sticker/scenes/STKGalleryScene.h"
#include "sticker/scenes/StartScene.h"
#include "sticker/widgets/StickersUtil.h"
#include "toolkit/NoticeNames.h"
#include "toolkit/WQBgLayer.h"

using namespace engine;

namespace Sticker {
namespace {

constexpr int kColumns = 3;
constexpr float kCellHeight = 115, kTopMargin = 130;
constexpr float kShelfScale = 0.85f;
/// Where a sticker stands on its shelf, by the shelf's size.
constexpr Place kOnShelf = fraction(0, 0.6);

} // namespace

Scene* STKStickersScene::scene() {
    auto* scene = Scene::create(WQBgLayer::layerWithFile("stickers/ui/ui_bgt_3.jpg"));
    scene->addChild(create());
    return scene;
}

// FixedGrid is set up before held_ exists, so its count comes from the service and may be larger;
// nodeInScrollViewAtIndex() therefore checks the index itself.
STKStickersScene::STKStickersScene()
    : FixedGrid({.count = service().getUsrStickersNums(),
                 .columns = kColumns,
                 .cell = {kSizeDevice.width / kColumns, kCellHeight},
                 .topMargin = kTopMargin}) {
    for (const auto& [id, sticker] : service().getAllUsrStickers())
        if (sticker.count > 0)
            held_.push_back(sticker);
}

void STKStickersScene::init() {
    addChild(STKPopSrcollView::createInLayer(this, {0, 60, kSizeDevice.width, height() - 100}));
    initTitleSpr();
}

void STKStickersScene::initTitleSpr() {
    // The third callback, which StartScene uses to come here, stays empty on this screen.
    addChild(ButtonTitleLayer::create(), 1)
        ->connect({this, &STKStickersScene::startCall}, {this, &STKStickersScene::albumCall}, {});
    auto* title = addChild(TopTitleLayer::create());
    title->startinit(true, false);
    title->getLeftBtn()->setTouchPriority(-130); // The grid reaches under it.
    title->getLeftBtn()->onTap({this, &STKStickersScene::leftbtnCall});
}

void STKStickersScene::onEnter() {
    WQIAPScene::onEnter();
    showBanner();
}

void STKStickersScene::onTransitionFinished() {
    // A visit broken off during the transition leaves the marks for the next one.
    for (const UsrStickers& sticker : held_)
        if (sticker.isNew)
            service().setUsrStickersIsNewById(sticker.usrStickersId, false);
    notices().stopObserving(this, kShortcutCheckedNotice);
}

Node* STKStickersScene::nodeInScrollViewAtIndex(STKPopSrcollView* view, int index) {
    if (index >= std::ssize(held_))
        return nullptr;
    const UsrStickers& held = held_[index];
    const int id = held.usrStickersId;
    auto* shelf = view->content()->addChild(WidgetImage::create("stickers/ui/ui_stb.png"));
    shelf->setScale(kShelfScale);

    auto* sticker = addAt(shelf, WidgetButton::create(service().getStickersById(id)->resourceName), kOnShelf);
    // The tap handler gets only the node, so the tag brings it the id.
    sticker->setTag(id);
    sticker->setAnchor(anchor::bottom);
    // The box of 80 lies inside the shelf's own scale of 0.85, so on the page it measures 68
    // points.
    sticker->setScale(fitScale(sticker->size(), {80, 80}));
    sticker->onTap({this, &STKStickersScene::touchEvent});
    // A completed sticker gets neither mark, even if it is new.
    if (!held.complete)
        addSprite(shelf, held.isNew ? kNewMark : "stickers/ui/ui_stickz.png", fraction(0.2, 2.8))
            ->run(pulse(1.2f));

    addLabel(shelf, std::to_string(numberOf(id)), comicStyle(), colors::white, fraction(-0.3, 0))
        ->setScale(0.8f);
    addLabel(shelf, std::to_string(held.count), comicStyle(), colors::white, {})->setScale(0.65f);
    addSprite(shelf, "stickers/ui/ui_sticker.png", fraction(0.27, 0));
    return shelf;
}

void STKStickersScene::touchEvent(Node* sticker) {
    STKDetail::open(sticker->tag());
}

void STKStickersScene::leftbtnCall() {
    // StartScene replaces itself with this scene, so a pop from here leads to whatever lay beneath
    // StartScene and not back to it.
    director().popScene();
}

void STKStickersScene::albumCall() {
    director().replaceScene(STKGalleryScene::scene());
}

void STKStickersScene::startCall() {
    director().replaceScene(StartScene::scene());
}

} // namespace Sticker
