/*
 * Keeps up to one sprite for each look under a centred holder node and makes one of them visible.
 * Changes to the enabled, bright or highlighted state end in the same choice of look. A press is
 * the stored finger together with the highlight; disabling the control, its touches or its input
 * ends it.
 */
#include "engine/widget/Control.h"

namespace engine {
namespace {

/// Keeps its children in the middle of its parent, whatever the parent's size and anchor.
class Middle : public Node {
public:
    // Taking off the parent's own child origin cancels its effect: with a parent of 100 by 40 and
    // an origin of 10, 0 the result is 40, 20.
    Point childOrigin() const override {
        return parent() ? parent()->size().center() - parent()->childOrigin() : Point{};
    }
};

} // namespace

// The holder is the first child, so that the faces lie under children added later.
Control::Control(std::string_view normal, std::string_view pressed, std::string_view disabled)
    : holder_(addChild(make<Middle>())) {
    setAnchor(anchor::center);
    Control::setPicture(Look::Normal, normal);
    Control::setPicture(Look::Pressed, pressed);
    Control::setPicture(Look::Disabled, disabled);
}

void Control::setPicture(Look look, std::string_view picture) {
    setFace(look, picture.empty() ? nullptr : Sprite::create(picture));
}

void Control::setFace(Look look, Sprite* face) {
    Ref<Sprite>& slot = faces_[static_cast<int>(look)];
    if (slot)
        slot->removeFromParent();
    slot = holder_->addChild(face);
    if (face) {
        face->setPosition({});
        // A white control leaves a face the colour it came with, whereas the opacity is passed on
        // in each case.
        if (color() != colors::white)
            face->setColor(color());
        face->setOpacity(opacity());
        if (look == Look::Normal)
            setSize(face->size());
    }
    showLook();
}

// The pressed look wins over the disabled one. If the chosen look has no face, the normal one
// stays visible.
void Control::showLook() {
    const Look resting = enabled_ && bright_ ? Look::Normal : Look::Disabled;
    const Sprite* shown = face(highlighted_ ? Look::Pressed : resting);
    if (!shown)
        shown = face(Look::Normal);
    for (Sprite* each : faces_)
        if (each)
            each->setVisible(each == shown);
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        endPress();
    // endPress refreshes the look only if there was a press, so it is done here for the other
    // cases.
    showLook();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    showLook();
}

void Control::setBright(bool bright) {
    bright_ = bright;
    showLook();
}

void Control::setColor(Color color) {
    Node::setColor(color);
    for (Sprite* each : faces_)
        if (each)
            each->setColor(color);
}

void Control::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Sprite* each : faces_)
        if (each)
            each->setOpacity(opacity);
}

bool Control::accepts(Point world) const {
    return enabled_ && isShown() && touchArea().contains(toLocal(world)) && !isClippedAt(world);
}

bool Control::beginPress(const Touch& touch) {
    if (!accepts(touch.location))
        return false;
    finger_ = touch.finger;
    setHighlighted(true);
    return true;
}

// Only the call that really ends the press returns true, which lets a caller send its closing
// event once.
bool Control::endPress() {
    if (!finger_)
        return false;
    finger_.reset();
    setHighlighted(false);
    return true;
}

void Control::setTouchEnabled(bool enabled) {
    Node::setTouchEnabled(enabled);
    if (!enabled)
        endPress();
}

void Control::listenForInput(bool listening) {
    Node::listenForInput(listening);
    if (!listening)
        endPress();
}

} // namespace engine
