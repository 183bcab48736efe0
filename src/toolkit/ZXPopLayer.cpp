/*
 * Shows one content node above a mask that darkens what lies behind, and hides both again. The
 * base class keeps the order of events, while the subclasses say how content looks when shown or
 * hidden and how it moves between the two. `open` installs the content hidden, adds the layer and
 * calls `show`. `hide` reports, silences the content, starts its exit and fades the mask, whose
 * end can remove the layer.
 */
#include "toolkit/ZXPopLayer.h"

#include "engine/action/Actions.h"
#include "engine/scene/PictureCache.h"
#include "toolkit/TouchPriority.h"

using namespace engine;

namespace PintraDraw {
namespace {

constexpr int kMaskOpacity = 90;
// The exit actions below last this long in all, because the end of the mask's fade may remove the
// layer. A longer one would be cut off before `didHide_` runs.
constexpr float kFadeSeconds = 0.4f;

} // namespace

ZXPopLayer::ZXPopLayer(Size size) : mask_(addChild(ColorLayer::create(colors::clear, size), -999)) {
    setSize(size);
    takeTouches(priority::kPopUp);
}

ZXPopLayer::~ZXPopLayer() {
    pictures().removeUnused();
}

void ZXPopLayer::setSubNode(Node* node) {
    // Setting the same node again changes nothing, so it keeps its place and state. A null node
    // just takes the old content out.
    if (node == subNode_)
        return;
    if (subNode_)
        subNode_->removeFromParent();
    subNode_ = node;
    if (!node)
        return;
    node->setIgnoresAnchor(false);
    node->setAnchor(anchor::center);
    node->setPosition(size().center());
    // New content starts hidden, so that it does not appear at rest before `show` animates it.
    setShown(*addChild(node, 0), false);
}

void ZXPopLayer::open(Node* parent, Node* content, int z) {
    setSubNode(content);
    setAnchor(anchor::bottomLeft);
    parent->addChild(this, z);
    show(true);
}

void ZXPopLayer::close() {
    // A second close, as from a double tap, would otherwise call `willHide_` again and start
    // another exit.
    if (!closing_)
        hide(true, true);
}

void ZXPopLayer::show(bool animated) {
    closing_ = false;
    // `std::exchange` empties the list as it is read, so a node is switched back on once for each
    // time it was silenced.
    for (Node* node : std::exchange(silenced_, {}))
        if (node)
            node->setTouchEnabled(true);
    fadeMask(kMaskOpacity, animated, false);
    if (subNode_ && animated)
        animateIn(*subNode_);
    else if (subNode_)
        setShown(*subNode_, true);
}

void ZXPopLayer::hide(bool animated, bool remove) {
    closing_ = true;
    willHide_(this);
    if (subNode_) {
        silence(subNode_);
        // The content's action is started first, so that `didHide` runs before the layer is removed.
        if (animated)
            subNode_->run(sequence(exitAction(*subNode_), call(this, [this] { didHide_(this); })));
        else
            setShown(*subNode_, false);
    }
    fadeMask(0, animated, remove);
}

// `willHide` is called at each hide, but `didHide` only after an animated one of a layer with
// content.
void ZXPopLayer::setWillHideTarget(Callback<ZXPopLayer*> willHide, Callback<ZXPopLayer*> didHide) {
    willHide_ = std::move(willHide);
    didHide_ = std::move(didHide);
}

// Walks the whole subtree and shifts the nodes that take touches at the time of the call. Each
// further call shifts them by another 10000.
void ZXPopLayer::changeNodeHandlerPriority(Node* node) {
    if (node->isTouchEnabled())
        node->setTouchPriority(node->touchPriority() - 10000);
    for (Node* child : node->children())
        changeNodeHandlerPriority(child);
}

bool ZXPopLayer::touchBegan(const Touch& touch) {
    // The bounding box is in the parent's coordinates, so the touch has to be converted to them
    // first.
    return boundingBox().contains(toParent(touch.location));
}

void ZXPopLayer::fadeMask(int opacity, bool animated, bool thenRemove) {
    const auto finish = [this, thenRemove] {
        if (thenRemove)
            removeFromParent();
    };
    if (!animated) {
        mask_->setOpacity(opacity);
        finish();
    } else if (!animating_) {
        // Ends a fade that is still running, so that two do not compete for the opacity. It also
        // drops that fade's `finish`, so a `show` during an animated close calls off the pending
        // removal.
        mask_->stopAllActions();
        mask_->run(sequence(fadeTo(kFadeSeconds, opacity), call(this, finish)));
    }
}

// Nodes whose touches are already off are not remembered, so `show` does not switch on what the
// content itself had disabled.
void ZXPopLayer::silence(Node* node) {
    if (node->isTouchEnabled()) {
        node->setTouchEnabled(false);
        silenced_.push_back(node);
    }
    for (Node* child : node->children())
        silence(child);
}

void ZXPopUpPopLayer::setShown(Node& content, bool shown) {
    content.setScale(shown ? 1 : 0);
}

void ZXPopUpPopLayer::animateIn(Node& content) {
    content.run(eased(ease::bounceOut, scaleTo(0.5f, 1)));
}

Action ZXPopUpPopLayer::exitAction(const Node&) const {
    // 0.36 and 0.04 seconds make up the 0.4 of the mask's fade.
    return sequence(eased(ease::inOut(1.5f), scaleTo(0.36f, 0)), fadeTo(0.04f, 0));
}

// In a layer 600 high the content's centre rests at 300, and waits at 600, on the top edge, when
// hidden.
void ZXDropDownPopLayer::setShown(Node& content, bool shown) {
    content.setY(shown ? height() / 2 : height());
}

void ZXDropDownPopLayer::animateIn(Node& content) {
    constexpr float kStep = kFadeSeconds / 3;
    const Point rest{content.x(), height() / 2};
    const auto step = [rest](float stretch, float overshoot) {
        // With a height of 600 the centre goes to 240, then to 340 and at last to 300, while the
        // content stretches to 1.1, shrinks to 0.9 and settles at 1.
        return together(scaleTo(kStep, 1, stretch), moveTo(kStep, rest + Point{0, overshoot}));
    };
    content.setScaleY(0.8f);
    content.run(
        sequence(eased(ease::in(1.5f), step(1.1f, -60)), step(0.9f, 40), eased(ease::out(1.5f), step(1, 0))));
}

Action ZXDropDownPopLayer::exitAction(const Node& content) const {
    // `moveTo` sets both coordinates, so the present x is passed on to keep the movement vertical.
    return eased(ease::inOut(1.8f), moveTo(kFadeSeconds, {content.x(), height()}));
}

void ZXFadePopLayer::setShown(Node& content, bool shown) {
    content.setOpacity(shown ? 255 : 0);
}

void ZXFadePopLayer::animateIn(Node& content) {
    content.run(fadeTo(0.25f, 255));
}

Action ZXFadePopLayer::exitAction(const Node&) const {
    return fadeTo(kFadeSeconds, 0);
}

} // namespace PintraDraw
