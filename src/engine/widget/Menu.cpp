/*
 * Routes one finger at a time to the items. `touchBegan` picks an item and remembers the finger,
 * moves shift the highlight to whatever item lies under it, and lifting it activates the
 * highlighted one. Whatever stops the input part way goes through `endPress`, so that no item
 * stays highlighted.
 */
#include "engine/widget/Menu.h"

namespace engine {

Menu::Menu(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items)
        addChild(item);
    takeTouches(kTouchPriority);
}

void Menu::alignHorizontally(float gap) {
    const auto extent = [&](const Node* item) { return item->width() * item->scaleX(); };
    // Starting at -gap cancels the gap after the last item. Widths 40 and 60 with a gap of 10 make
    // 110, so the row starts at -55 and the centres land at -35 and 25.
    float length = -gap;
    for (const Node* item : children())
        length += extent(item) + gap;

    float along = -length / 2;
    for (Node* item : children()) {
        item->setPosition({along + extent(item) / 2, 0});
        along += extent(item) + gap;
    }
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        endPress();
}

void Menu::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled)
        endPress();
}

void Menu::listenForInput(bool listening) {
    Layer::listenForInput(listening);
    if (!listening)
        endPress();
}

void Menu::setColor(Color color) {
    Layer::setColor(color);
    for (Node* item : children())
        item->setColor(color);
}

void Menu::setOpacity(int opacity) {
    Layer::setOpacity(opacity);
    for (Node* item : children())
        item->setOpacity(opacity);
}

MenuItem* Menu::itemAt(Point world) const {
    for (auto child = children().rbegin(); child != children().rend(); ++child)
        if (auto* item = dynamic_cast<MenuItem*>(child->get()); item && item->accepts(world))
            return item;
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    MenuItem* item = enabled_ ? itemAt(touch.location) : nullptr;
    if (!item)
        return false;
    finger_ = touch.finger;
    press(item);
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    // Off the items this presses null but keeps the finger, so sliding back onto an item
    // highlights it again.
    if (finger_ == touch.finger)
        press(itemAt(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    if (finger_ != touch.finger)
        return;
    // Taken before `endPress` clears `pressed_`. The tap comes last, because its callback may
    // change the menu.
    MenuItem* item = pressed_;
    endPress();
    // An item that has moved away from under the finger is still tapped.
    if (item && item->parent() == this && item->isShown())
        item->activate();
}

void Menu::touchCancelled(const Touch& touch) {
    if (finger_ == touch.finger)
        endPress();
}

void Menu::press(MenuItem* item) {
    if (pressed_)
        pressed_->setHighlighted(false);
    pressed_ = item;
    if (item)
        item->setHighlighted(true);
}

void Menu::endPress() {
    finger_.reset();
    press(nullptr);
}

} // namespace engine
