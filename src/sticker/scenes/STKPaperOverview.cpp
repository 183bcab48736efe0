/*
 * Fills a scrolling grid with one framed cell per album page and passes the tapped page on through
 * the shared service. init() creates the scroll view and the title, and the view takes its cells
 * from nodeInScrollViewAtIndex(). A cell carries its page number as its tag, which the tap handler
 * stores and shows in the title. Both buttons end in startbtnCall().
 */
#include "sticker/scenes/STKPaperOverview.h"

#include "engine/backend/Image.h"
#include "engine/io/SaveFolder.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/STKGalleryScene.h"
#include "sticker/widgets/StickersUtil.h"
#include "toolkit/WQBgLayer.h"

#include <fmt/core.h>

using namespace engine;

namespace Sticker {
namespace {

/// The saved one if it can be read, or else that of the empty page.
std::string thumbnailOf(int page) {
    const std::string name = STKGalleryScene::thumbnailName(page);
    // Decoding is the test, so a saved file that is damaged gives way to the bundled picture; for
    // page 3 that is stickers/packages/tz3/tz1_ui.jpg.
    if (saveFolder().readSound(name, [](std::string_view bytes) { return decodeImage(bytes).has_value(); }))
        return saveFolder().pathOf(name);
    return fmt::format("stickers/packages/tz{}/tz1_ui.jpg", page);
}

} // namespace

Scene* STKPaperOverview::scene() {
    auto* scene = Scene::create(WQBgLayer::layerWithFile("stickers/ui/ui_bgt_2.jpg"));
    scene->addChild(create());
    return scene;
}

STKPaperOverview::STKPaperOverview()
    : FixedGrid({.count = service().getUsrPhotoPaperNums(),
                 .columns = 4,
                 .cell = {kSizeDevice.width / 4.1, 140},
                 .topMargin = 20}) {}

void STKPaperOverview::init() {
    addChild(STKPopSrcollView::createInLayer(this, {0, 60, kSizeDevice.width, height() - 120}));
    addSprite(this, "stickers/ui/ui_dtt.png", fraction(0, 1), 10, anchor::topLeft);
    title_ = addChild(TopTitleLayer::create(), 12);
    title_->paperOverTiltle(false);
    title_->addPageNumber(false, service().getUsrPhotoPaperNums());
    addMenuButton(this, kCloseButton, fraction(0.13, 0.94), {this, &STKPaperOverview::startbtnCall},
                  {.z = 12});
    // On a tall window it reaches into the grid, which must not take its touches.
    addButton(this, {"stickers/ui/ui_start_1.png"}, fraction(0.87, 0.94), {this, &STKPaperOverview::Mopub},
              {.z = 12, .priority = priority::kBar});
}

void STKPaperOverview::onEnter() {
    hideBanner();
}

Node* STKPaperOverview::nodeInScrollViewAtIndex(STKPopSrcollView* view, int index) {
    // Cells count from 0 and pages from 1, so index 0 is page 1.
    const int page = index + 1;
    constexpr std::string_view kChosenFrame = "stickers/ui/ui_qzk.png";
    auto* cell = WidgetButton::create("stickers/ui/ui_qzkt.png", kChosenFrame, kChosenFrame);
    cell->setScale(0.95f);
    cell->onTouch({this, &STKPaperOverview::selectCellInScrollItemMenuCallFunc});
    cell->addChild(WidgetImage::create(thumbnailOf(page)));
    auto* plate = addAt(cell, WidgetImage::create("stickers/ui/ui_szk.png"), fraction(0, -0.42));
    addLabel(plate, std::to_string(page), comicStyle(), colors::white, {})->setScale(0.7f);
    return view->content()->addChild(cell, 0, page);
}

void STKPaperOverview::selectCellInScrollItemMenuCallFunc(WidgetButton* cell, WidgetEvent event) {
    if (event != WidgetEvent::Ended)
        return;
    // The old cell must be restored before the new one is marked: on a second tap of the same cell
    // both are one, and the reverse order would leave it unmarked. Until the first tap selected_
    // is null.
    if (selected_)
        selected_->setBright(true);
    selected_ = cell;
    cell->setBright(false);
    service().setpagenum(cell->tag());
    title_->showPage(cell->tag());
}

void STKPaperOverview::Mopub() {
    leaveAfterBannerRequest(this, {this, &STKPaperOverview::startbtnCall});
}

void STKPaperOverview::startbtnCall() {
    // Replaces this scene, so it does not stay on the stack beneath the album.
    director().replaceScene(STKGalleryScene::scene());
}

} // namespace Sticker
