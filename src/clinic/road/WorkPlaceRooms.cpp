/*
 * Holds the tools of each room with the coins they pay, and hands out a room's list by number. The
 * lists are constants, so a returned span stays valid for the whole run. Tools that several
 * treatments use are defined once and copied into each list.
 */
#include "clinic/road/WorkPlaceRooms.h"

namespace {

// The tool that pays double is the one that has to be unlocked.
constexpr PaidTool kTweezers{"new/nys/nys_nz.png"};
constexpr PaidTool kOintment{"new/nys/nys_yg_1.png"};
constexpr PaidTool kBandAids{"new/nys/nys_ckt.png"};

// Three tools at the default 20 and one at 40 add up to 100 coins.
constexpr PaidTool kBath[] = {{"new/nxz/nxz_2_fz_1.png"},
                              {"new/nxz/nxz_2_lpt.png"},
                              {"new/nxz/nxz_2_mj.png"},
                              {"new/nxz/nxz_2_dcf.png", 40}};
constexpr PaidTool kGrooming[] = {{"new/nxz/nxz_1_dtz.png"},
                                  {"new/nxz/nxz_1_ssfa_1.png"},
                                  {"new/nxz/nxz_1_rfla_1.png", 40},
                                  {"new/nxz/nxz_1_qz.png"}};
constexpr PaidTool kFirstTreatment[] = {
    kTweezers, kOintment, {"new/nys/nys_twj.png"}, kBandAids, {"new/nys/nys_zsq.png", 40}};
constexpr PaidTool kFeeding[] = {
    {"yl_sl_sl_np_1.png"}, {"yl_sl_wj_wj_1.png"}, {"yl_sl_bg_bg_1.png"}, {"yl_sl_yl_yl_1.png"}};
constexpr PaidTool kSecondTreatment[] = {
    kTweezers, kOintment, {"new/nys/nys_tzq.png"}, kBandAids, {"new/nys/nys_xzt.png", 40}};
constexpr PaidTool kThirdTreatment[] = {
    kTweezers, kOintment, kBandAids, {"new/nys/nys_xdt.png", 40}, {"new/nys/nys_fdj.png"}};
constexpr PaidTool kDressUp[] = {
    {"hz_xzt_yf_yf_9.png"}, {"hz_xzt_wj_wj_1.png"}, {"hz_xzt_mz_mz_1.png"}, {"hz_xzt_mz_mz_20.png"}};

// Indexed by room number, so the order must follow `kWorkPlaceRooms`. A forgotten last entry would
// still compile and leave an empty list.
constexpr std::span<const PaidTool> kTools[kRoomCount] = {
    kBath, kGrooming, kFirstTreatment, kFeeding, kSecondTreatment, kThirdTreatment, kDressUp};

} // namespace

std::span<const PaidTool> toolsOfRoom(int room) {
    // Room -1 or 7 gets the empty span instead of a read outside the table.
    return room >= 0 && room < kRoomCount ? kTools[room] : std::span<const PaidTool>{};
}
