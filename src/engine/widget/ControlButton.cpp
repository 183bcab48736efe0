/*
 * Turns touches into control events on top of the press kept by Control. A touch that starts a
 * press sends TouchDown, its moves update the highlight and send drag events, and its end or
 * cancellation sends one closing event. Backgrounds made from picture names are Scale9Sprites that
 * follow the button's size, and the title stays in its centre.
 */
#include "engine/widget/ControlButton.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.1f;
constexpr Size kTitleMargin{8, 2};

} // namespace

ControlButton::ControlButton(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    // The base constructor got no names, because its calls would not reach this class's setPicture
    // and would make plain sprites.
    setPicture(Look::Normal, normal);
    setPicture(Look::Pressed, pressed);
    setPicture(Look::Disabled, disabled);
    takeTouches(kTouchPriority);
}

ControlButton::ControlButton(Sprite* background) : ControlButton() {
    setFace(Look::Normal, background);
}

void ControlButton::setPicture(Look look, std::string_view picture) {
    setFace(look, picture.empty() ? nullptr : Scale9Sprite::create(picture));
}

void ControlButton::setFace(Look look, Sprite* face) {
    // Has to come before the base call, which takes over the size of a normal face: a 200 by 60
    // button given a 40 by 40 picture would otherwise shrink to it.
    if (dynamic_cast<Scale9Sprite*>(face) && !size().isEmpty())
        face->setSize(size());
    Control::setFace(look, face);
}

void ControlButton::setSize(Size size) {
    Control::setSize(size);
    for (const Look look : {Look::Normal, Look::Pressed, Look::Disabled})
        if (auto* background = dynamic_cast<Scale9Sprite*>(face(look)))
            background->setSize(size);
    if (title_)
        title_->setPosition(size.center());
}

void ControlButton::setTitle(Node* title) {
    if (title_)
        title_->removeFromParent();
    title_ = addChild(title);
    // A button without a size fits itself to the title: 60 by 20 becomes 76 by 24 with the margins
    // on both sides. setSize then also places the title, as title_ is already set.
    if (title && size().isEmpty())
        setSize({title->width() + 2 * kTitleMargin.width, title->height() + 2 * kTitleMargin.height});
    else if (title)
        title->setPosition(size().center());
}

void ControlButton::setOpacity(int opacity) {
    Control::setOpacity(opacity);
    if (title_)
        title_->setOpacity(opacity);
}

// The zoom exists only in drawing, so the size and touch area stay as they are. It grows around
// the anchor: with the pivot at 50, an edge at 100 is drawn at 105. A disabled button can be
// highlighted too, hence the extra test.
void ControlButton::drawWithChildren(Canvas& canvas, const Transform& toCanvas) {
    if (!zooms_ || !isHighlighted() || !isEnabled())
        return Control::drawWithChildren(canvas, toCanvas);
    const Point pivot = size().at(anchor().x, anchor().y);
    Control::drawWithChildren(canvas,
                              toCanvas * Transform::placing(pivot, 0, {kPressedZoom, kPressedZoom}, pivot));
}

void ControlButton::on(ControlEvent event, Callback<Node*> callback) {
    listeners_.push_back({event, std::move(callback)});
}

void ControlButton::send(ControlEvent event) {
    // A callback may add or remove callbacks.
    const std::size_t count = listeners_.size();
    // Listeners added during the loop wait for the next event, and the size is read again in case
    // the list got shorter.
    for (std::size_t i = 0; i < std::min(count, listeners_.size()); ++i)
        if (listeners_[i].event == event)
            listeners_[i].callback(this);
}

bool ControlButton::touchBegan(const Touch& touch) {
    if (!beginPress(touch))
        return false;
    send(ControlEvent::TouchDown);
    return true;
}

void ControlButton::touchMoved(const Touch& touch) {
    if (!isPressedBy(touch))
        return;
    // Sliding off only drops the highlight; the finger keeps the press, and sliding back lights
    // the button again.
    setHighlighted(accepts(touch.location));
    send(isHighlighted() ? ControlEvent::DragInside : ControlEvent::DragOutside);
}

void ControlButton::touchEnded(const Touch& touch) {
    // The finger is tested first, so that lifting another one does not end this press. The press
    // is over before listeners run.
    if (isPressedBy(touch) && endPress())
        send(accepts(touch.location) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::touchCancelled(const Touch& touch) {
    if (isPressedBy(touch))
        cancelPress();
}

// Sends the closing event that a lifted finger would send outside. Disabling the button calls
// endPress directly and sends none.
void ControlButton::cancelPress() {
    if (endPress())
        send(ControlEvent::TouchUpOutside);
}

} // namespace engine
