/*
 * Shows the album page `page_` and moves between pages. `init` takes the page from the service and
 * builds its layer as `front_`. A turn changes `page_`, builds a new front layer and slides the
 * old one out as `leaving_`, which also locks out further turns until `xiangguan`. Before a turn
 * or an exit, `visitPhoto` draws the page afresh into a small image file, so it must run while
 * `page_` still names the page being left.
 */
#include "sticker/scenes/STKGalleryScene.h"

#include "engine/action/Actions.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/STKPaperOverview.h"
#include "sticker/scenes/STKPaperStickers.h"
#include "sticker/scenes/STKStickersScene.h"
#include "sticker/scenes/StartScene.h"

#include <fmt/core.h>

using namespace engine;

namespace Sticker {
namespace {

constexpr float kSwipeDistance = 50;
constexpr float kTurnSeconds = 0.25f;
constexpr float kThumbnailScale = 7.f / 32;
/// The column of a page's picture that lies in the middle of the window.
constexpr float kPictureMiddle = 768 * 0.25f + 10;

/// The page's picture, cut to the band of `box`'s size that hangs from its top around its middle column,
/// and scaled to fill `box` and centred in it.
Sprite* createPicture(const PhotoPaper& page, Size box) {
    auto* picture = Sprite::create(page.resourceName);
    // The middle column is 768 * 0.25 + 10 = 202, so a box 320 wide takes columns 42 to 362. The
    // intersection keeps the band inside the picture.
    const Rect crop = Rect{{kPictureMiddle - box.width / 2, 0}, box}.intersection({{}, picture->size()});
    // An empty crop, as from a picture without a size, has nothing to scale, so the sprite is left
    // as it is.
    if (!crop.size().isEmpty()) {
        picture->setTextureRect(crop);
        picture->setScale(fillScale(crop.size(), box));
    }
    picture->setPosition(box.center());
    return picture;
}

} // namespace

std::string STKGalleryScene::thumbnailName(int page) {
    return fmt::format("stickers/{}.jpg", page);
}

void STKGalleryScene::init() {
    // `page_` stays 0 if the book has no first page, and `turnPage` and `visitPhoto` then do
    // nothing. Otherwise a stored number below 1 becomes 1.
    if (service().getPhotoPaperByPage(1))
        page_ = std::max(service().getpagenum(), 1);

    title_ = addChild(TopTitleLayer::create(), 3);
    title_->phoneTitle(true);
    title_->showPage(page_);
    title_->getSetupBtn()->onTap({this, &STKGalleryScene::setUpCall});
    title_->addLeftButton(true);
    title_->getLeftBtn()->onTap({this, &STKGalleryScene::leftbtnCall});

    initBtn();
    front_ = initLook();
    takeTouches(128, TouchMode::Sharing);
    addChild(ButtonTitleLayer::create(), 10)
        ->connect({this, &STKGalleryScene::statrCall}, {}, {this, &STKGalleryScene::stickersCall});
}

void STKGalleryScene::onEnter() {
    WQIAPScene::onEnter();
    showBanner();
}

void STKGalleryScene::initBtn() {
    arrows_ = addChild(Menu::create(), 1000);
    addAt(arrows_,
          MenuItem::create("stickers/ui/ui_xzbtn_1.png", "stickers/ui/ui_xzbtn_2.png",
                           {this, &STKGalleryScene::leftbtnClick}),
          fraction(0.1, 0.5));
    addAt(arrows_,
          MenuItem::create("stickers/ui/ui_xzbtn_3.png", "stickers/ui/ui_xzbtn_4.png",
                           {this, &STKGalleryScene::rightbtnClick}),
          fraction(0.9, 0.5));
}

Node* STKGalleryScene::initLook() {
    auto* layer = addChild(ColorLayer::create(colors::white));
    if (const PhotoPaper* paper = service().getPhotoPaperByPage(page_))
        layer->addChild(createPicture(*paper, size()));
    initStickers(layer, page_);
    return layer;
}

void STKGalleryScene::initStickers(Node* layer, int page) {
    auto* stickers = addAt(layer, STKPaperStickers::create(), kMiddle);
    // The stickers lie in an area of the same size as the one `visitPhoto` draws, centred in the
    // window whatever its size.
    stickers->setSize(kSizeDevice);
    stickers->setAnchor(anchor::center);
    stickers->initStickers1(page);
}

// Turning the page.

void STKGalleryScene::touchEnded(const Touch& touch) {
    // Dragging right is positive and goes back a page. From 200 to 120 is -80, which goes forward;
    // 50 or less either way does nothing.
    const float swipe = touch.location.x - touch.start.x;
    if (swipe > kSwipeDistance)
        leftbtnClick();
    else if (swipe < -kSwipeDistance)
        rightbtnClick();
}

void STKGalleryScene::turnPage(int step) {
    // A swipe does not pass through the arrows, so disabling them is not enough to stop a second
    // turn during the first.
    if (leaving_ || page_ == 0)
        return;
    visitPhoto();
    // Pages count from 1, so the sum is done from 0. Adding `kPageCount` keeps it from going
    // negative: page 1 with step -1 gives the last page, and the last page with step 1 gives page
    // 1.
    page_ = (page_ - 1 + step + kPageCount) % kPageCount + 1;
    convertBackground(step);
}

void STKGalleryScene::convertBackground(int step) {
    arrows_->setEnabled(false);
    // `initLook` builds the page that `page_` now names, so `page_` must change before this. The
    // old layer goes to `leaving_` in the same step.
    leaving_ = std::exchange(front_, initLook());
    // One window width to the right for step 1, and to the left for -1. The old layer leaves by
    // the opposite side.
    const Point offstage = size().at(step, 0);
    front_->setPosition(offstage);
    front_->run(moveTo(kTurnSeconds, {}));
    leaving_->run(sequence(moveTo(kTurnSeconds, -offstage), call(this, &STKGalleryScene::xiangguan)));
}

void STKGalleryScene::xiangguan() {
    // Clearing `leaving_` below is what lets `turnPage` work again. The old layer no longer needs
    // the pointer, as it removes itself.
    arrows_->setEnabled(true);
    title_->showPage(page_);
    // It stays a moment out of sight: a sticker that is still settling there may yet earn its reward.
    std::exchange(leaving_, nullptr)->run(sequence(hide(), delay(1), removeSelf()));
}

void STKGalleryScene::visitPhoto() const {
    const PhotoPaper* paper = service().getPhotoPaperByPage(page_);
    if (!paper)
        return;
    auto* miniature = Node::create();
    // The children are placed in `kSizeDevice` coordinates, and this one scale shrinks them all to
    // the size of the texture.
    miniature->setScale(kThumbnailScale);
    miniature->addChild(createPicture(*paper, kSizeDevice));
    for (const Stickers& sticker : STKPaperStickers::stickersOf(*paper))
        STKPaperStickers::addSilhouette(miniature, *paper, sticker, {225, 225, 225});

    auto* thumbnail = RenderTexture::create(kSizeDevice * kThumbnailScale);
    thumbnail->clear(colors::black);
    thumbnail->paint({miniature});
    // The name depends on the page alone, so a new visit replaces the earlier thumbnail.
    thumbnail->save(thumbnailName(page_));
}

// The ways out.

void STKGalleryScene::leftbtnCall() {
    // The page is saved before the scene goes. This exit returns to the scene below, while the
    // three others replace the album.
    visitPhoto();
    director().popScene();
}

void STKGalleryScene::statrCall() {
    visitPhoto();
    director().replaceScene(StartScene::scene());
}

void STKGalleryScene::stickersCall() {
    visitPhoto();
    director().replaceScene(STKStickersScene::scene());
}

void STKGalleryScene::setUpCall() {
    visitPhoto();
    // Storing the page lets the album, when it is next created, open at it again.
    service().setpagenum(page_);
    director().replaceScene(STKPaperOverview::scene());
}

} // namespace Sticker
