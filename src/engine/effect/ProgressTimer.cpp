/*
 * Draws the shown share of a picture, as a bar or as a fan of triangles around the centre. `draw`
 * turns the percentage into a share of at most 1, and the helpers cut the texture along with the
 * shape, so that the picture is uncovered and not squeezed.
 */
#include "engine/effect/ProgressTimer.h"

#include "engine/scene/Canvas.h"

#include <array>

namespace engine {
namespace {

/// Where a clock's hand meets the edge of the unit square.
Point edgeAt(float degrees) {
    // Dividing by the longer coordinate puts the hand on the edge: 45 degrees gives (1, 1) and 90
    // gives (1, 0.5).
    const Point hand{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    return anchor::center + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

void ProgressTimer::draw(Canvas& canvas, const Transform& toCanvas) {
    if (!picture() || percentage_ == 0)
        return;
    if (kind_ == Kind::Bar)
        drawBar(canvas, toCanvas, percentage_ / 100);
    else
        drawRadial(canvas, toCanvas, percentage_ / 100);
}

void ProgressTimer::drawBar(Canvas& canvas, const Transform& toCanvas, float share) {
    Rect source = picture().rect;
    source.width *= share;
    canvas.drawQuad(toCanvas, {0, 0, width() * share, height()}, picture().texture, source, tint(), blend());
}

void ProgressTimer::drawRadial(Canvas& canvas, const Transform& toCanvas, float share) {
    std::array<Canvas::Corner, 7> fan; // The centre, the top, four corners and the hand.
    std::size_t count = 0;
    const Rect source = picture().rect;
    const auto add = [&](Point at) {
        fan[count++] = {size().at(at.x, at.y), source.origin() + source.size().at(at.x, 1 - at.y)};
    };

    add(anchor::center);
    add(anchor::top);
    const float hand = 360 * share;
    // At a half the hand is at 180 and passes the corners at 45 and 135; the whole passes four and
    // fills all 7 places.
    for (float corner = 45; corner < hand; corner += 90)
        add(edgeAt(corner));
    add(edgeAt(hand));
    canvas.drawFan(toCanvas, {fan.data(), count}, picture().texture, tint(), blend());
}

} // namespace engine
