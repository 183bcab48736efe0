/*
 * Derives stops, waypoints and the walker's start from one bend formula, so they shift together
 * with the tile and path sizes.
 */
#include "clinic/road/WorkPlacePath.h"

#include "clinic/road/WorkPlaceRooms.h"

using namespace engine;

Point WorkPlacePath::stop(int index) const {
    // Stop -1 has remainder -1, not 0, so it lies on the right, at height 0, as room 0 needs
    // below.
    return {middle + (index % 2 == 0 ? -0.3 : 0.3) * pathWidth, (index + 1) * tile.height};
}

std::vector<Point> WorkPlacePath::waypoints() const {
    std::vector<Point> points;
    for (int room = 0; room < kRoomCount; ++room) {
        const bool right = room % 2 == 0;
        const float outwards = right ? 1 : -1;
        const Point bend = stop(room - 1) + Point{0, walkerHeight / 2};
        const float inner = -outwards * 0.2f * pathWidth;
        // The push order must match `waypointAt`: the door of room 2 is index 8.
        points.push_back(bend + Point{inner, (right ? -0.4 : -0.45) * tile.height});
        points.push_back(bend + Point{outwards * 10, -10});
        points.push_back(bend + Point{inner, (right ? 0.25 : 0.3) * tile.height});
    }
    return points;
}

Point WorkPlacePath::walkerStart() const {
    return {stop(1).x - 0.1 * tile.width, walkerHeight / 2 - 0.37 * tile.height};
}
