// The way through the three treatment rooms, by touches and shakes, going by what is on the screen.
#pragma once

#include "support/RoomWay.h"

namespace way {

inline constexpr std::string_view kTweezers = "new/nys/nys_nz.png";
inline constexpr std::string_view kOintment = "new/nys/nys_yg_1.png";
inline constexpr std::string_view kBandAidBox = "new/nys/nys_ckt.png";
inline constexpr std::string_view kThermometer = "new/nys/nys_twj.png";
inline constexpr std::string_view kSyringe = "ys_tool_zsq_1.png";
inline constexpr std::string_view kStethoscope = "new/nys/nys_tzq.png";
inline constexpr std::string_view kHeartMonitor = "new/nys/nys_xzt.png";
inline constexpr std::string_view kBrainMonitor = "new/nys/nys_xdt.png";
inline constexpr std::string_view kMagnifier = "new/nys/nys_fdj.png";

/// The tool with this picture on the desk, and not its small picture in the book.
drive::Shown onDesk(std::string_view tool);
/// Drags the tool's working end to the point, and lets go.
void bringTool(drive::Player& player, std::string_view tool, engine::Point to);
/// Brings a tool to the place that it marks when picked up, and lets go without waiting for the treatment.
void aimTool(drive::Player& player, std::string_view tool);

void pullShards(drive::Player& player);
void dabBumps(drive::Player& player);
void coverWounds(drive::Player& player);
/// Sweeps the magnifier over the pet until the germ-shooting stage opens.
void findGerm(drive::Player& player);
/// The spray bottle's picture, and the way from the finger in its middle to where it sprays.
drive::Shown sprayBottle();
engine::Point sprayReach();
/// Sprays until the score has reached `kills` and lets go; at the target of eight, until the stage has gone.
void sprayGerms(drive::Player& player, int kills = 8);

/// Does the steps of the running room from `first` up to `end`, unlocking where it has to.
void treat(drive::Player& player, int first = 0, int end = 5);
/// The whole room, from its start to the result display.
void playTreatmentRoom(drive::Player& player);

} // namespace way
