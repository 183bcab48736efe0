/*
 * Lets a button follow the finger that presses it. The touch's start stores where the button was
 * grabbed, and each move places the button by that offset before the base class handles the touch.
 */
#include "toolkit/MovableButton.h"

#include "engine/scene/Label.h"

using namespace engine;

namespace Pintra {

MovableButton* MovableButton::create(std::string title, std::string font, float fontSize) {
    auto* button = make<MovableButton>();
    button->setTitle(Label::create(std::move(title), {.size = fontSize, .font = std::move(font)}));
    return button;
}

void MovableButton::onDrag(Callback<Node*> began, Callback<Node*> moved, Callback<Node*> ended) {
    on(ControlEvent::TouchDown, std::move(began));
    // Copied here, because the next line needs the same callback again.
    on(ControlEvent::DragInside, moved);
    on(ControlEvent::DragOutside, std::move(moved));
    on(ControlEvent::TouchUpInside, ended);
    on(ControlEvent::TouchUpOutside, std::move(ended));
}

bool MovableButton::touchBegan(const Touch& touch) {
    if (!ControlButton::touchBegan(touch))
        return false;
    endTouching_ = false;
    // Keeps the button from jumping to the finger. Grabbed at x 110 while it stands at 100, the
    // offset is 10, so a finger at 150 puts it at 140.
    grabOffset_ = toParent(touch.location) - position();
    return true;
}

void MovableButton::touchMoved(const Touch& touch) {
    if (movable_ && !endTouching_ && isPressedBy(touch))
        setPosition(toParent(touch.location) - grabOffset_);
    ControlButton::touchMoved(touch);
}

} // namespace Pintra
