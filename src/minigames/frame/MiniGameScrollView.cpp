/*
 * Lets one finger both scroll a grid and choose a cell in it. The cells sit in a menu whose own
 * touch handling is off; this view looks up the cell under the finger, highlights it, and
 * activates it only if the touch ends there without having become a drag.
 */
#include "minigames/frame/MiniGameScrollView.h"

#include "minigames/frame/MiniGameUi.h"

using namespace engine;
using namespace MiniGame;

namespace {

constexpr float kShortestDrag = 6;

} // namespace

Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate,
                                                           float covered) {
    showBanner(false);
    auto* layer = addPinnedLayer(director().runningScene(), anchor::bottomLeft, 1);
    layer->addChild(make<MiniGameScrollView>(windowSize(), delegate, covered))->reloadData();
    return layer;
}

MiniGameScrollView::MiniGameScrollView(Size size, MiniGameScrollViewDelegate* delegate, float covered)
    : ScrollView(size), cells_(delegate), covered_(covered) {
    setTouchPriority(Menu::kTouchPriority - 1);
}

void MiniGameScrollView::reloadData() {
    menu_ = Menu::create();
    menu_->setTouchEnabled(false);
    // The source is used without a check, so it must be alive at every reload.
    cells_->fill(this, menu_, kMiniGameSizeDevice.at(0.02, 0.2));
}

MenuItem* MiniGameScrollView::getTouchMenuItem(const Touch& touch) const {
    // Cells scrolled under the bar cannot be chosen: with a height of 480 and 60 covered, a touch
    // at 430 finds none.
    return menu_ && toLocal(touch.location).y < height() - covered_ ? menu_->itemAt(touch.location) : nullptr;
}

void MiniGameScrollView::press(MenuItem* cell) {
    if (pressed_)
        pressed_->setHighlighted(false);
    if ((pressed_ = cell))
        pressed_->setHighlighted(true);
}

bool MiniGameScrollView::touchBegan(const Touch& touch) {
    press(getTouchMenuItem(touch));
    return ScrollView::touchBegan(touch) || pressed_;
}

void MiniGameScrollView::touchMoved(const Touch& touch) {
    const Point moved = touch.location - touch.start;
    // Each axis is measured alone from the start of the touch: (5, 5) keeps the cell, (0, 6) drops
    // it. Moving back does not pick it up again.
    if (std::max(std::abs(moved.x), std::abs(moved.y)) >= kShortestDrag)
        press(nullptr);
    ScrollView::touchMoved(touch);
}

void MiniGameScrollView::touchEnded(const Touch& touch) {
    if (pressed_ && pressed_ == getTouchMenuItem(touch))
        pressed_->activate();
    touchCancelled(touch);
}

void MiniGameScrollView::touchCancelled(const Touch& touch) {
    press(nullptr);
    ScrollView::touchCancelled(touch);
}
