/*
 * Draws the copies between the one at the window's origin and the one at its far corner, by
 * converting both to the strip's own coordinates.
 */
#include "minigames/frame/EndlessStrip.h"

#include "engine/scene/Director.h"

using namespace engine;

EndlessStrip::EndlessStrip(std::string_view picture, Direction direction)
    : Sprite(picture), direction_(direction) {
    setAnchor(anchor::bottomLeft);
}

void EndlessStrip::draw(Canvas& canvas, const Transform& toCanvas) {
    // Without a size, copyAt() would divide by zero.
    if (size().isEmpty())
        return;
    const bool up = direction_ == Direction::Up;
    const auto copyAt = [&](Point world) {
        const Point local = toLocal(world);
        return static_cast<int>(up ? local.y / height() : local.x / width());
    };
    for (int copy = copyAt({}), last = copyAt(windowSize().at(1, 1)); copy <= last; ++copy)
        Sprite::draw(canvas, toCanvas * Transform::translation(up ? size().at(0, copy) : size().at(copy, 0)));
}
