// The whole road, by touches, shakes and tilts alone.
#pragma once

#include "support/RoadWay.h"

namespace way {

/// From the title, plays mini games until they have paid so many diamonds, and comes back.
void winDiamonds(drive::Player& player, int diamonds);
/// From the work-place map through room 0 to 6 and its settlement. Returns the coins that it paid.
int visitRoom(drive::Player& player, int room);
/// Plays the game of the next stop until it is won, and collects its package.
void winStop(drive::Player& player);

} // namespace way
