/*
 * Shows a catalogue in a pop-up, lets it scroll and closes it again. The delegate fills a menu
 * with items in `reloadData`, and the view then watches its own scrolling to tell a drag from a
 * tap. Both ways of closing meet in `shrinkAway`, which removes the pop layer that holds the view.
 */
#include "toolkit/WQScrollView.h"

#include "engine/action/Actions.h"
#include "engine/io/Audio.h"

using namespace engine;

namespace {

constexpr float kTinyScale = 0.1f;
constexpr float kGrowSeconds = 0.3f;
/// A drag that moves the grid further than this between two reports taps no item until the finger lifts.
constexpr float kLongestStep = 5;

} // namespace

WQUI::WQPopLayer* WQScrollView::showPopupScrollViewWithDelegate(WQScrollViewDelegate* delegate) {
    auto* layer = director().runningScene()->addChild(WQUI::WQPopLayer::createBlocking(), 10);
    pinLayer(layer, anchor::bottomLeft);
    auto* background = addSprite(layer, "ui_tcbg.jpg", kMiddle, -999);
    background->setScale(fillScale(background->size(), layer->size()));

    auto* view = layer->addChild(createWithSize(windowSize()));
    view->setDelegate(delegate);
    // This has to follow `setDelegate`, since without a delegate it builds nothing. It leaves the
    // items tiny, and the loop below makes them grow.
    view->reloadData();
    for (Node* item : view->itemsMenu_->children())
        item->run(scaleTo(kGrowSeconds, 1));
    return layer;
}

void WQScrollView::removePopScrollView() {
    WQScrollView* topmost = nullptr;
    // The view is a child of a layer that is a child of the scene, so two levels are searched. The
    // last view found wins.
    for (const Node* layer : director().runningScene()->children())
        for (Node* child : layer->children())
            if (auto* view = dynamic_cast<WQScrollView*>(child))
                topmost = view;
    if (topmost)
        topmost->shrinkAway();
}

WQScrollView::WQScrollView(Size size, Node* container) : ScrollView(size, container) {
    setTouchPriority(Menu::kTouchPriority - 1);
    // The class name is needed, because this class's own `setDelegate` hides the inherited one and
    // takes the catalogue's delegate. The view listens to itself here, which is how
    // `scrollViewDidScroll` gets called.
    ScrollView::setDelegate(this);
}

void WQScrollView::reloadData() {
    if (!cells_)
        return;
    itemsMenu_ = WQMenu::createWithArray({});
    const GridLayout grid = cells_->fill(this, itemsMenu_);
    for (Node* item : itemsMenu_->children())
        item->setScale(kTinyScale);

    auto* close = MenuItem::create("ui_close1.png", "ui_close2.png", {this, &WQScrollView::removeScrollView});
    addAt(content(), WQMenu::createWithArray({close}),
          {kSizeDevice.width / 2, grid.height() + grid.cell.height / 2});
}

bool WQScrollView::touchBegan(const Touch& touch) {
    // A grid that fits into the view has nothing to scroll, so the view turns the touch down.
    return content()->height() > height() && ScrollView::touchBegan(touch);
}

void WQScrollView::touchEnded(const Touch& touch) {
    ScrollView::touchEnded(touch);
    if (itemsMenu_)
        itemsMenu_->setEnabled(true);
}

void WQScrollView::scrollViewDidScroll(ScrollView*) {
    // A move from 100 to 106 is a step of 6 and switches the items off, while one from 100 to 103
    // leaves them on.
    if (itemsMenu_ && isTouchMoved() && std::abs(offset() - lastOffset_) > kLongestStep)
        itemsMenu_->setEnabled(false);
    // Updated at every report, so that the step is measured from the last report and not from
    // where the drag began.
    lastOffset_ = offset();
}

void WQScrollView::removeScrollView() {
    audio().playEffect(kSubButtonSound);
    if (cells_)
        cells_->clickCloseButtonScrollView();
    shrinkAway();
}

void WQScrollView::shrinkAway() {
    if (itemsMenu_) {
        // No item may be tapped any more once the view is closing.
        itemsMenu_->setTouchEnabled(false);
        for (Node* item : itemsMenu_->children())
            item->run(scaleTo(kGrowSeconds, kTinyScale));
    }
    run(call(this, &WQScrollView::removeCallFunc));
}
