/*
 * Assembles the title bar from the pieces that a layout method chooses, and keeps pointers to
 * those that change or are wired later. Places are fractions of the layer's size, lowered by the
 * banner's height where asked. The counts come from the service: progressCall builds the labels
 * and the bar, and refreshProgress fills them in.
 */
#include "sticker/widgets/TopTitleLayer.h"

#include "bridge/ZQAD.h"
#include "sticker/data/StickersService.h"
#include "sticker/widgets/StickersUtil.h"

#include <fmt/core.h>

using namespace engine;

namespace Sticker {
namespace {

constexpr Size kPageNumberBox{40, 22};
constexpr Color kCountColor{89, 4, 0};

vx::Sticker* createOutlined(std::string text, Align align) {
    TextStyle style = comicStyle();
    style.box = kPageNumberBox;
    style.align = align;
    auto* outlined = vx::Sticker::create(Label::create(std::move(text), style),
                                         {.borderWidth = 1, .shadowColor = colors::white});
    outlined->setScale(1.2f);
    return outlined;
}

} // namespace

Point TopTitleLayer::spot(double across, double up, bool belowAd) const {
    return size().at(across, up) - Point{0, belowAd ? ZQAD::getAdHeight() : 0};
}

void TopTitleLayer::startinit(bool belowAd, bool withoutLeftButton) {
    if (!withoutLeftButton)
        addLeftButton(belowAd);
    progressCall(spot(0.55, 0.95, belowAd));
}

void TopTitleLayer::phoneTitle(bool belowAd) {
    addPageNumber(belowAd, kPageCount);
    setupButton_ =
        addButton(this, {"stickers/ui/ui_xczl_1.png", "stickers/ui/ui_xczl_2.png"}, spot(0.9, 0.94, belowAd));
}

void TopTitleLayer::addLeftButton(bool belowAd) {
    leftButton_ = addButton(this, {"stickers/ui/ui_tcbtn_1.png", "stickers/ui/ui_tcbtn_2.png"},
                            spot(0.11, 0.94, belowAd));
}

void TopTitleLayer::addPageNumber(bool belowAd, int pageCount) {
    const Point middle = spot(0.5, 0.94, belowAd);
    // The number is aligned right and set 40 points left of the middle, the total aligned left and
    // set 15.2 points right of it, so a longer number grows away from the slash.
    pageNumber_ = addAt(this, createOutlined(std::to_string(service().getpagenum()), Align::Right),
                        middle - kPageNumberBox.at(1, 0), 2);
    addAt(this, createOutlined(fmt::format("/ {}", pageCount), Align::Left),
          middle + kPageNumberBox.at(0.38, 0), 2);
}

void TopTitleLayer::showPage(int page) {
    // pageNumber_ must exist by now, so addPageNumber or phoneTitle comes first.
    pageNumber_->setText(std::to_string(page));
}

void TopTitleLayer::progressCall(Point position) {
    progress_ = addAt(this, ProgressBar::create(), position);
    const Size bar = progress_->getProgressTimer()->size();
    const TextStyle style{.size = 16, .font = "Impact.ttf"};
    found_ = addLabel(progress_, "", style, kCountColor, bar.at(0.2, 0.5), 2);
    addLabel(progress_, fmt::format(" {}", service().getAllStickers().size()), style, kCountColor,
             bar.at(0.34, 0.5), 2);
    addSprite(progress_, "stickers/ui/ui_wz_0.png", bar.at(0.7, 0.5));
    // Comes last, as it writes to both found_ and progress_.
    refreshProgress();
}

void TopTitleLayer::refreshProgress() {
    const int found = service().getUsrStickersType();
    // A float, so that 50 of 200 gives 0.25 and not 0. A total of zero shows an empty bar instead
    // of dividing by it.
    const float total = service().getAllStickers().size();
    found_->setText(fmt::format("{} /", found));
    progress_->setProgress(total > 0 ? found / total : 0);
}

} // namespace Sticker
