// Where things lie on the work-place map. Its path zigzags upwards, with a stop at every bend and a room
// across from it.
#pragma once

#include "engine/core/Geometry.h"

#include <vector>

struct WorkPlacePath {
    float middle;      ///< The x of the map's middle.
    engine::Size tile; ///< One tile of grass is as high as one leg of the path.
    float pathWidth;
    float walkerHeight;

    // Room r has three waypoints: below the bend that leads to it, in the bend, and at its own door.
    static constexpr int waypointBefore(int room) { return 3 * room; }
    static constexpr int waypointAt(int room) { return 3 * room + 2; }

    /// From a map point: half points from the middle of the bottom edge.
    engine::Point place(engine::Point mapPoint) const { return engine::Point{middle, 0} + mapPoint / 2; }
    /// Stop -1 is the bend at the bottom edge, which has no mini game.
    engine::Point stop(int index) const;
    /// Of the walker's centre.
    std::vector<engine::Point> waypoints() const;
    engine::Point walkerStart() const;
};
