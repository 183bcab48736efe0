#include "engine/widget/WidgetButton.h"

namespace engine {

WidgetButton::WidgetButton(std::string_view normal, std::string_view pressed, std::string_view disabled)
    : Widget(normal, pressed, disabled) {
    takeTouches(0);
}

bool WidgetButton::isInScrollView() const {
    for (const Node* above = parent(); above; above = above->parent())
        if (dynamic_cast<const WidgetScrollView*>(above))
            return true;
    return false;
}

void WidgetButton::listenForInput(bool listening) {
    // The view came on stage first, so it is asked after the button, and swallows for both.
    if (listening)
        setTouchMode(isInScrollView() ? TouchMode::Sharing : TouchMode::Swallowing);
    Widget::listenForInput(listening);
}

void WidgetButton::report(WidgetEvent event) {
    listener_(this, event);
    if (event == WidgetEvent::Ended)
        tapped_(this);
}

bool WidgetButton::touchBegan(const Touch& touch) {
    if (!beginPress(touch))
        return false;
    touch_ = touch;
    report(WidgetEvent::Began);
    return true;
}

void WidgetButton::touchMoved(const Touch& touch) {
    if (!isPressedBy(touch))
        return;
    touch_ = touch;
    report(WidgetEvent::Moved);
    // The listener may have moved the button along with the finger, or ended the press.
    if (isPressedBy(touch))
        setHighlighted(accepts(touch.location));
}

void WidgetButton::touchEnded(const Touch& touch) {
    if (!isPressedBy(touch))
        return;
    touch_ = touch;
    const bool inside = isHighlighted();
    endPress();
    report(inside ? WidgetEvent::Ended : WidgetEvent::Cancelled);
}

void WidgetButton::touchCancelled(const Touch& touch) {
    if (isPressedBy(touch))
        cancelPress();
}

void WidgetButton::cancelPress() {
    if (endPress())
        report(WidgetEvent::Cancelled);
}

} // namespace engine
