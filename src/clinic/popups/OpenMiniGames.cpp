#include "clinic/popups/OpenMiniGames.h"

#include "bridge/ZQSpread.h"

void openMiniGames(std::string_view event) {
    ZQSpread::flurryLogEventForApp("mini_game_start");
    ZQSpread::flurryLogEventForApp(event);
}
