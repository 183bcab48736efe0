/*
 * Joins a `Scroller`, which works out the offset, to the content node, which is placed at it.
 * Touches and `scrollTo` feed the scroller, and a scheduled step lets it coast or glide. `report`
 * then moves the content and tells the delegate.
 */
#include "engine/widget/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/widget/Control.h"

namespace engine {
namespace {

void cancelPresses(Node* node) {
    if (auto* control = dynamic_cast<Control*>(node))
        control->cancelPress();
    // By index, because a cancelled button's callback may change the tree.
    for (std::size_t i = 0; i < node->children().size(); ++i)
        cancelPresses(node->children()[i]);
}

} // namespace

ScrollView::ScrollView(Size size, Node* content) {
    // The size comes first, because content made in place of null copies it.
    setSize(size);
    setContent(content);
    takeTouches(0, TouchMode::Sharing);
}

void ScrollView::setContent(Node* content) {
    if (content_)
        content_->removeFromParent();
    if (!content) {
        content = Node::create();
        content->setSize(size());
    }
    content_ = addChild(content);
    content->setAnchor(anchor::bottomLeft);
    content->setPosition({0, scroller_.offset()});
}

void ScrollView::setContentSize(Size size) {
    content_->setSize(size);
    scroller_.setHeights(height(), size.height);
    content_->setY(scroller_.offset());
}

void ScrollView::scrollTo(float offset, float seconds) {
    prepareToMove();
    scroller_.moveTo(offset, seconds);
    if (seconds <= 0)
        report();
}

void ScrollView::prepareToMove() {
    // Read afresh before each movement, since the content may have been resized without
    // `setContentSize`.
    scroller_.setHeights(height(), content_->height());
    schedule("scroll", 0, {this, &ScrollView::step});
}

void ScrollView::step() {
    // True for coasting and gliding. A drag is reported by `touchMoved` instead.
    if (scroller_.step(kStepSeconds))
        report();
}

void ScrollView::report() {
    content_->setY(scroller_.offset());
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!isShown() || isClippedAt(touch.location))
        return false;
    finger_ = touch.finger;
    prepareToMove();
    // Measured in the view, not in the content, which moves under the finger.
    scroller_.grab(toLocal(touch.location).y);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (finger_ != touch.finger)
        return;
    const bool wasDragging = scroller_.isDragging();
    scroller_.dragTo(toLocal(touch.location).y);
    if (!scroller_.isDragging())
        return;
    // Done once per drag, on the move that leaves the tap slack, so a button under the finger is
    // not tapped as well.
    if (!wasDragging)
        cancelPresses(content_);
    report();
}

void ScrollView::touchEnded(const Touch& touch) {
    if (finger_ == touch.finger)
        release();
}

void ScrollView::setTouchEnabled(bool enabled) {
    Node::setTouchEnabled(enabled);
    if (!enabled && finger_)
        release();
}

void ScrollView::release() {
    // Both resets come before `report`, so the delegate already sees `isTouchMoved` as false.
    finger_.reset();
    scroller_.release();
    report();
}

} // namespace engine
