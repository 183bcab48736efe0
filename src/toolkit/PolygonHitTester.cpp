/*
 * Tests a point by counting the polygon's edges to its right: an odd count means inside.
 */
#include "toolkit/PolygonHitTester.h"

using namespace engine;

bool PolygonHitTester::hitInside(Point point) const {
    if (corners_.size() < 3)
        return false;
    bool inside = false;
    Point previous = corners_.back();
    for (const Point corner : corners_) {
        const Point edge = previous - corner;
        // False for a level edge, so the division by edge.y below never meets a zero.
        const bool crossesRow = (corner.y > point.y) != (previous.y > point.y);
        if (crossesRow && point.x < edge.x * (point.y - corner.y) / edge.y + corner.x)
            inside = !inside;
        previous = corner;
    }
    return inside;
}
