// The seven rooms of a pet's work place, in the order of the road. Room t is sub level 2t, and the mini-game
// stop after it is sub level 2t + 1.
#pragma once

#include "clinic/road/Doors.h"

#include <array>
#include <span>

/// A tool of a room, and what the settlement pays for having used it.
struct PaidTool {
    std::string_view picture;
    int coins = 20;
};

struct WorkPlaceRoom {
    Door door;
    std::string_view word;  ///< In the names of its pictures on the map.
    engine::Point mapPoint; ///< In half points, from the middle of the map's bottom edge.
};

inline constexpr std::array<WorkPlaceRoom, 7> kWorkPlaceRooms{{
    {Door::Bath, "xz", {180, 200}},
    {Door::Grooming, "jzj", {-190, 395}},
    {Door::FirstTreatment, "gm", {180, 585}},
    {Door::Feeding, "cw", {-190, 780}},
    {Door::SecondTreatment, "xg", {180, 955}},
    {Door::ThirdTreatment, "zsz", {-180, 1140}},
    {Door::DressUp, "hz", {183, 1357}},
}};

inline constexpr int kRoomCount = kWorkPlaceRooms.size();
inline constexpr int kStopCount = kRoomCount - 1;
inline constexpr int kLastSubLevel = 2 * kStopCount;

/// In the order of the room's used-tool flags; none for a number that is not a room's.
std::span<const PaidTool> toolsOfRoom(int room);
