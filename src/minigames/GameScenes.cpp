// Which id starts which game.
#include "engine/core/Log.h"
#include "minigames/bird/MiniGameBirdFlyScene.h"
#include "minigames/breakout/MiniGameBreakOutScene.h"
#include "minigames/cards/MiniGameCardMemoryLayer.h"
#include "minigames/finddiff/MiniGameFindDiffScene.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/frame/MiniGameService.h"
#include "minigames/jump/MiniGameJumpScene.h"
#include "minigames/ladder/MiniGameJumpLadderScene.h"
#include "minigames/sorting/MiniGameSortingScene.h"
#include "minigames/whack/MiniGameWhackBooLayer.h"

// Looks up the id and returns straight from the matching case with whatever that game's static
// scene() builds. A null result means that there is no game to show for the id, so a caller has to
// test for it before using the scene.
engine::Scene* MiniGameService::createGameScene(int id) {
    switch (id) {
    case gameId::kFindDiff: return MiniGameFindDiffScene::scene();
    case gameId::kCardMemory: return MiniGameCardMemoryLayer::scene();
    case gameId::kSorting: return MiniGameSortingScene::scene();
    case gameId::kWhack: return MiniGameWhackBooLayer::scene();
    case gameId::kJump: return MiniGameJumpScene::scene();
    case gameId::kBirdFly: return MiniGameBirdFlyScene::scene();
    case gameId::kFishing: return MiniGameFishingScene::scene();
    case gameId::kBreakOut: return MiniGameBreakOutScene::scene();
    case gameId::kJumpLadder: return MiniGameJumpLadderScene::scene();
    // The catalogue has records for these two, but their games "have not been added yet".
    case 9: engine::log::info("黑白快还没有加入"); break;
    case 10: engine::log::info("2048还没有加入"); break;
    }
    // Reached in two ways: ids 9 and 10 break out of the switch after their log line, and an id
    // with no case lands here without any message.
    return nullptr;
}
