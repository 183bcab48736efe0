// The ways along the road, by touches. `settle` in RoomWay.h leads from a result display back to a map.
#pragma once

#include "drive/Player.h"
#include "state/PetKind.h"

namespace way {

inline constexpr std::string_view kStop = "newmap/workplacemap/work_ui_lw.png";
inline constexpr std::string_view kChest = "road/chest/box.png";
inline constexpr std::string_view kPackage = "road/chest/package.png";
inline constexpr std::string_view kContinueButton = "new/ui/ui_smjm_jx.png";

/// From the title, through the opening, to the pet-room map.
void startGame(drive::Player& player);
/// From the pet-room map, through the pet's intro, to its work-place map.
void choosePet(drive::Player& player, PetKind kind);

// These start on the work-place map, and put off the rating prompt if it comes.
/// Scrolls to room 0 to 6, and goes through the hall to its tip screen.
void goToDoor(drive::Player& player, int room);
/// Goes on through the door, into the room.
void enterRoom(drive::Player& player, int room);
/// Waits for the closed chest, or asks the stop for it, and taps it. Ends on the how-to-play page.
void openStop(drive::Player& player);
/// Sends the open chest's package off, and waits until the pet has walked to the new room.
void collectPackage(drive::Player& player);

} // namespace way
