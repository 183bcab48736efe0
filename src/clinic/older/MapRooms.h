// The six rooms of the older map, in the order in which they are bought.
#pragma once

#include "engine/core/Geometry.h"

#include <array>

struct MapRoom {
    int coins, diamonds;
    /// In widths and heights of one of the map's pictures. `sign` is where the tip of the sign's tail stands:
    /// beside the room's bubble, so that the sign covers no other room even at the top of its pulse.
    engine::Point button, bubble, sign;
    /// The number of the name on its sign when the map opens. After a purchase it is the room's own number.
    int openingName;
};

inline constexpr std::array<MapRoom, 6> kMapRooms{{
    {0, 0, {0.43, 0.2}, {0.65, 0.9}, {0.65, 1.0}, 1},
    {100, 0, {0.38, 0.8}, {0.2, 1.5}, {0.31, 1.07}, 2},
    {600, 20, {0.5, 1.4}, {0.65, 2.3}, {0.545, 1.79}, 3},
    {1500, 60, {0.36, 2.0}, {0.2, 2.6}, {0.31, 2.23}, 5},
    {3200, 120, {0.51, 2.7}, {0.65, 3.3}, {0.565, 2.96}, 4},
    {6000, 200, {0.38, 3.3}, {0.2, 3.8}, {0.31, 3.54}, 6},
}};
