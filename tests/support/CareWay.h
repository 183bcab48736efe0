// The ways through the feeding room and the dress-up room.
#pragma once

#include "support/RoomWay.h"

namespace way {

inline constexpr std::string_view kNextPage = "new/ui/ui_jty_1.png";

/// Group 0 to 3 of whichever of the two rooms is running.
void chooseGroup(drive::Player& player, int group);
/// The bar's picture of a group's item, from 0.
std::string barIcon(int group, int index);
/// Gives the pet an item that the bar shows, or puts it on, and waits until the bar is back.
void useItem(drive::Player& player, int group, int index);

/// The first item of each group, and on to the result display.
void playItemRoom(drive::Player& player);

} // namespace way
