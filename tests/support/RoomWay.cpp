/*
 * Holds the touches that play rooms share, nearly all of them made through press, which waits
 * before the tap and after it.
 */
#include "support/RoomWay.h"

#include "state/CoinService.h"

using namespace drive;

void way::press(Player& player, std::string_view button) {
    player.untilShown(button);
    player.wait(0.8);
    player.tap(button);
    player.wait(0.6);
}

void way::unlockByVideo(Player& player) {
    // The host must say that a video is ready before the button is pressed, because the press acts
    // on that answer.
    player.host().answer("isVideoOnlyReady", true);
    press(player, kVideoButton);
    player.video(1);
    player.wait(0.8);
}

void way::unlock(Player& player) {
    if (CoinService::instance()->getRemainDiamonds() >= 20)
        press(player, kDiamondButton);
    else
        unlockByVideo(player);
}

void way::leaveByNext(Player& player) {
    press(player, kNextButton);
    player.until("NewDisplayScene");
}

void way::leaveByBook(Player& player) {
    press(player, kSkipButton);
    press(player, "new/ui/ui_up.png");
    player.until("NewDisplayScene");
}

int way::settle(Player& player) {
    // Read before the first press, so that the difference holds whatever the two presses and the
    // wait between them pay.
    const int before = CoinService::instance()->getRemainCoins();
    press(player, "new/ui/ui_nextbtn.png");
    player.wait(4);
    press(player, "new/ui/ui_next.png");
    return CoinService::instance()->getRemainCoins() - before;
}
