/*
 * Hides a pick-up until it is dropped, then sinks it by a fixed step a frame until it meets the
 * paddle.
 */
#include "minigames/breakout/PropElement.h"

using namespace engine;

namespace {

constexpr float kFallSpeed = 1.5f;

} // namespace

PropElement::PropElement(std::string_view picture) : Sprite(picture) {
    setVisible(false);
}

void PropElement::drop(Point from) {
    --left_;
    setPosition(from);
    setVisible(true);
}

bool PropElement::fallOnto(const Node* paddle) {
    if (!isVisible())
        return false;
    // Read before the step; lower than this, the pick-up falls past the paddle uncaught.
    const bool inReach = y() > 0.8f * paddle->height();
    setY(y() - kFallSpeed);
    const bool caught = inReach && boundingBox().intersects(paddle->boundingBox());
    setVisible(!caught);
    return caught;
}
