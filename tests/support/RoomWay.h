// What a player does in the same way in every play room.
#pragma once

#include "drive/Player.h"

namespace way {

inline constexpr std::string_view kLockBadge = "new/ui/ui_getfreeb.png";
inline constexpr std::string_view kDiamondButton = "new/ui/ui_unlock_1.png";
inline constexpr std::string_view kVideoButton = "new/ui/ui_unlock_3.png";
inline constexpr std::string_view kNextButton = "new/ui/ui_next_1.png";
inline constexpr std::string_view kSkipButton = "new/ui/ui_skip_1.png";

/// Taps a button once it has come to rest, and waits for what it opens or closes.
void press(drive::Player& player, std::string_view button);
/// Takes the offer that a touch on something locked has opened, by watching a video.
void unlockByVideo(drive::Player& player);
/// The same by diamonds, if there are enough of them.
void unlock(drive::Player& player);

/// Each ends on the result display.
void leaveByNext(drive::Player& player);
void leaveByBook(drive::Player& player);

/// Opens the settlement from the result display and accepts it. Returns the coins that it paid.
int settle(drive::Player& player);

} // namespace way
