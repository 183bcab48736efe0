/*
 * Turns drags of the knob into an offset from the ring's centre, which the speed getters divide by
 * the same radius. Each move is clamped before the delegate hears of it. A release centres only
 * the knob; the offset keeps its last value until the next move.
 */
#include "clinic/doctor/germs/JoystickSprite.h"

#include "toolkit/Build.h"
#include "toolkit/MovableButton.h"

using namespace engine;

JoystickSprite::JoystickSprite()
    : Sprite("new/clean/clean_button_1.png"),
      knob_(addAt(this, Pintra::MovableButton::create("new/clean/clean_button_2.png"), kMiddle)) {
    knob_->setZoomsOnTouch(false);
    knob_->setMovable(true);
    knob_->onDrag({this, &JoystickSprite::toolsConsoleTouchDownCallback},
                  {this, &JoystickSprite::toolsConsoleMovedCallback},
                  {this, &JoystickSprite::toolsConsoleTouchUpCallback});
}

void JoystickSprite::returnToCenter() {
    knob_->setEndTouching(true);
    knob_->setPosition(size().center());
}

void JoystickSprite::toolsConsoleTouchDownCallback() {
    if (delegate_)
        delegate_->joyStickerWillActive(this);
}

void JoystickSprite::toolsConsoleMovedCallback() {
    offset_ = knob_->position() - size().center();
    // In a ring 200 points wide the radius is 26, so a drag by (30, 40) is cut to (15.6, 20.8),
    // which gives speeds of 0.6 and 0.8.
    if (offset_.length() > radius())
        offset_ = offset_.normalized() * radius();
    knob_->setPosition(size().center() + offset_);
    if (delegate_)
        delegate_->joyStickerUpdate(this);
}

void JoystickSprite::toolsConsoleTouchUpCallback() {
    knob_->setPosition(size().center());
    if (delegate_)
        delegate_->joyStickerWillRelease(this);
}
