/*
 * Passes the coin balance to MiniGameUtil before the page's scene is created, then pushes that
 * scene on top of the current one.
 */
#include "clinic/popups/OpenMiniGames.h"

#include "bridge/ZQSpread.h"
#include "minigames/frame/MiniGameMainPage.h"
#include "state/CoinService.h"

void openMiniGames(std::string_view event) {
    MiniGameUtil::setTotalCoins(CoinService::instance()->getRemainCoins());
    pushMiniGames(event);
}

void pushMiniGames(std::string_view event) {
    engine::director().pushScene(MiniGameMainPage::scene());
    ZQSpread::flurryLogEventForApp("mini_game_start");
    ZQSpread::flurryLogEventForApp(event);
}
