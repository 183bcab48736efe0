/*
 * Fills a scroll view with cells from a delegate, row by row from the top. The popup function
 * works out a frame, createInLayer makes the view, and reloadData asks the delegate for counts,
 * sizes and nodes. The delegate is held weakly, so once it is gone a reload leaves the grid empty.
 */
#include "sticker/widgets/STKPopSrcollView.h"

#include "sticker/widgets/StickersUtil.h"

using namespace engine;

namespace {
constexpr float kLeftMargin = 3;
}

WidgetLayer* STKPopSrcollView::createInLayer(STKPopScrollViewDelegate* delegate, Rect frame) {
    auto* layer = WidgetLayer::create();
    auto* view = layer->addChild(create());
    view->setPosition(frame.origin());
    // reloadData measures by this size and asks the delegate, so both are set before it.
    view->setSize(frame.size());
    view->setGridDelegate(delegate);
    view->reloadData();
    return layer;
}

WidgetLayer* STKPopSrcollView::showPopupScrollViewWithDelegate(STKPopScrollViewDelegate* delegate) {
    Sticker::hideBanner();
    const Size window = windowSize();
    const Size design = kMiniGameSizeDevice;
    const float bottom = 0.15f * window.height;
    const float top = design.width * window.height / window.width / design.height * window.height;
    auto* layer = createInLayer(delegate, {0, bottom, design.width, top - bottom});
    Sticker::StickersUtil::scaleLayerToLeftbottom(layer, design);
    return layer;
}

void STKPopSrcollView::reloadData() {
    content()->removeAllChildren();
    if (!gridDelegate_)
        return;
    const Size cell = gridDelegate_->sizeOfCellInScrollView(this);
    const GridLayout grid{gridDelegate_->numberOfCellInScrollView(this),
                          std::max(1, gridDelegate_->numberOfCellInARow(this)), cell};
    const auto [topMargin, bottomMargin] = gridDelegate_->numberOfScrollViewMargin(this);

    // With a view 400 high, a grid of 300 and margins of 20 and 10, the content stays 400 and the
    // grid starts at 80, which keeps a short grid at the top.
    const float contentHeight = std::max(height(), grid.height() + topMargin + bottomMargin);
    setContentSize({width(), contentHeight});
    const Point origin{kLeftMargin, contentHeight - topMargin - grid.height()};
    for (int index = 0; index < grid.count; ++index)
        if (Node* node = gridDelegate_->nodeInScrollViewAtIndex(this, index))
            node->setPosition(origin + grid.cellTop(index) - Point{0, node->height() / 2});
    scrollToTop();
}
