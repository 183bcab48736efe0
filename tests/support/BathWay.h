// The way through the bath room and the grooming room, by touches, going by what is on the screen.
#pragma once

#include "support/RoomWay.h"

namespace way {

inline constexpr std::string_view kSoap = "new/nxz/nxz_2_fz_3.png";
inline constexpr std::string_view kShower = "new/nxz/nxz_2_lpt.png";
inline constexpr std::string_view kTowel = "new/nxz/nxz_2_mj.png";
inline constexpr std::string_view kDryer = "new/nxz/nxz_2_dcf.png";
inline constexpr std::string_view kClipper = "new/nxz/nxz_1_dtz.png";
inline constexpr std::string_view kPowder = "new/nxz/nxz_1_ssfa_1.png";
inline constexpr std::string_view kLotion = "new/nxz/nxz_1_rfla_1.png";

inline constexpr engine::Point kUpperPaws{160, 240};
inline constexpr engine::Point kLowerPaws{160, 160};

/// Picks a tool up, and brings the point of it that works to `to`. Returns the way from there to the finger.
engine::Point holdAt(drive::Player& player, const drive::Shown& tool, engine::Point to);
/// Rubs the pet with a tool for long enough, unlocking it if it has to.
void rubWith(drive::Player& player, std::string_view tool);
/// The nails in sight, on the whole pet or in the close-up.
std::vector<drive::Shown> shownNails();
/// From the grooming room to the close-up and back, clipping up to `count` nails.
void clipNails(drive::Player& player, engine::Point paws, int count = 6);

// The first step of each room, up to and including its next button.
void washPet(drive::Player& player);
void groomPet(drive::Player& player);

// The whole room, from its start to the result display.
void playBathRoom(drive::Player& player);
void playGroomingRoom(drive::Player& player);

} // namespace way
