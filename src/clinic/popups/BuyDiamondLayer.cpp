/*
 * Builds a pop-up whose middle button opens the mini games through openMiniGames, with an event
 * name that tells this entrance apart.
 */
#include "clinic/popups/BuyDiamondLayer.h"

#include "clinic/popups/OpenMiniGames.h"

BuyDiamondLayer::BuyDiamondLayer() : FramedDialog("new/ui/ui_bjbd_1.png") {
    addCancelButton({"new/ui/ui_gb_1.png", "new/ui/ui_gb_2.png"});
    addFrameButton({"new/ui/ui_gmjm_1.png", "new/ui/ui_gmjm_2.png"}, kMiddle)
        ->onTap({this, &BuyDiamondLayer::MiniGame});
}

void BuyDiamondLayer::MiniGame() {
    openMiniGames("mini_game_start_buygems");
}
