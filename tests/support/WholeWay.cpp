/*
 * Joins the ways along the road with those through rooms and mini games, so that one call plays a
 * whole stretch.
 */
#include "support/WholeWay.h"

#include "state/CoinService.h"
#include "support/BathWay.h"
#include "support/CareWay.h"
#include "support/DoctorWay.h"
#include "support/MiniGameWays.h"

using namespace drive;

void way::winDiamonds(Player& player, int diamonds) {
    press(player, "ui/ui_game_1.png");
    // The balance is read again before each game, so none is played if there are enough diamonds
    // already.
    while (CoinService::instance()->getRemainDiamonds() < diamonds) {
        press(player, "MiniGames/UICommon/game4.png");
        playMiniGame(player, {.reaction = 0.4});
        leaveResult(player);
    }
    press(player, "MiniGames/UICommon/guanbi1.png");
    player.until("VQ_GameStart");
}

int way::visitRoom(Player& player, int room) {
    // The room's number is the index: 0 is the bath, 1 grooming, 3 and 6 items, and 2, 4 and 5
    // treatment.
    constexpr void (*kWays[])(Player&) = {playBathRoom, playGroomingRoom,  playTreatmentRoom,
                                          playItemRoom, playTreatmentRoom, playTreatmentRoom,
                                          playItemRoom};
    enterRoom(player, room);
    kWays[room](player);
    return settle(player);
}

void way::winStop(Player& player) {
    openStop(player);
    for (unsigned attempt = 1; attempt <= 10; ++attempt) {
        // Each attempt has its own fixed seed, 7919 and then 15838, so attempts differ but a run
        // can be repeated.
        playMiniGame(player, {.random = std::minstd_rand(attempt * 7919)});
        if (shows("MiniGames/UICommon/success.png")) {
            leaveResult(player);
            return collectPackage(player);
        }
        player.tap("MiniGames/UICommon/re1.png");
    }
    throw Failure("a young child could not win this stop in ten tries");
}
