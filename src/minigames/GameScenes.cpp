// Which id starts which game.
#include "minigames/frame/MiniGameService.h"

engine::Scene* MiniGameService::createGameScene(int) {
    return nullptr;
}
