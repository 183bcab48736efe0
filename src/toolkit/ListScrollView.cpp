/*
 * Fills a scrolling view with a grid of widgets that its interface supplies. A reload drops the
 * old content, asks for all counts and sizes again, and ends at the top.
 */
#include "toolkit/ListScrollView.h"

#include "toolkit/Layout.h"

using namespace engine;

namespace vx {

UILayer* ListScrollView::showListScrollView(ListScrollViewInterface* items, Size size) {
    auto* layer = UILayer::create();
    layer->setAnchor(anchor::bottomLeft);
    layer->setIgnoresAnchor(false);
    auto* list = layer->addChild(create());
    list->setSize(size);
    list->setInterface(items);
    // Reads the size and the interface, so both must be set before it.
    list->reloadData();
    return layer;
}

void ListScrollView::reloadData() {
    content()->removeAllChildren();
    if (!items_)
        return;
    const Size cell = items_->sizeOfItem(this);
    const GridLayout grid{items_->numberOfItems(this), items_->numberOfItemsInRow(this), cell};
    const auto margins = items_->marginsOfList(this);
    // Never lower than the view, so a short grid still starts at the top.
    setContentSize({width(), std::max(grid.height() + margins.top + margins.bottom, height())});

    // With content 500 high, a top margin of 20 and a grid of 300, the grid's bottom is at 180.
    const Point corner{vx::scale * 6, content()->height() - margins.top - grid.height()};
    for (int index = 0; index < grid.count; ++index)
        if (Widget* item = items_->itemAtIndex(this, index))
            item->setPosition(corner + grid.cellTop(index) - item->size().at(0, 0.5));
    scrollToTop();
}

} // namespace vx
