/*
 * Opens the mini games and the pages around them. Most openers first push the games' main page and
 * then their own scene, so that leaving a scene leads back to a page as in play. Games are chosen
 * by an id, which is also stored in the shared service. The scenes that show a prize get a made-up
 * one.
 */
#include "drive/Opener.h"
#include "minigames/frame/MiniGameBoxScene.h"
#include "minigames/frame/MiniGameData.h"
#include "minigames/frame/MiniGameMainPage.h"
#include "minigames/frame/MiniGamePause.h"
#include "minigames/frame/MiniGameReminder.h"
#include "minigames/frame/MiniGameResult.h"
#include "minigames/frame/MiniGameService.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/frame/Offers.h"

using namespace engine;

namespace {

// Pairs the name that a script uses with the id of the game. A game added here gets its opener
// from the loop in `miniGameOpeners`.
constexpr std::pair<std::string_view, int> kGames[] = {
    {"MiniGameFindDiffScene", gameId::kFindDiff},
    {"MiniGameCardMemoryLayer", gameId::kCardMemory},
    {"MiniGameSortingScene", gameId::kSorting},
    {"MiniGameWhackBooLayer", gameId::kWhack},
    {"MiniGameJumpScene", gameId::kJump},
    {"MiniGameBirdFlyScene", gameId::kBirdFly},
    {"MiniGameFishingScene", gameId::kFishing},
    {"MiniGameBreakOutScene", gameId::kBreakOut},
    {"MiniGameJumpLadderScene", gameId::kJumpLadder},
};

void openPage() {
    director().pushScene(MiniGameMainPage::scene());
}

void openGame(int id) {
    openPage();
    // The shared id is set before the scene is created, so code that asks the service for the
    // current game while the scene is built finds the right one.
    MiniGameService::getInstance()->setGlobleGameId(id);
    director().pushScene(MiniGameService::createGameScene(id));
}

// The reminder gets its id as an argument, so the shared id stays as it was.
void openReminder(int id) {
    openPage();
    director().pushScene(MiniGameReminder::scene(id));
}

// The stack is then the games' page, the game and the pause scene, from bottom to top.
void openPause(int id) {
    openGame(id);
    director().pushScene(MiniGamePause::scene());
}

/// Over a game on the games' page, as in play, so that its home button leads back to the page.
void openResult(int id) {
    openPage();
    MiniGameService::getInstance()->setGlobleGameId(id);
    // In play the page stands over the finished game; the games' own backdrop stands in for it.
    auto* game = MiniGame::sceneWithBackground(MiniGameUtil::getUICommonPath("gamebg.jpg"));
    // The result is a child of the game's scene and not a scene of its own on the stack. Its order
    // of 10 puts it above children with a lower one.
    game->addChild(MiniGameResult::scene(24, 8, 36), 10);
    director().pushScene(game);
}

// Makes a new prize at each call, so changes to one do not show in the next.
MiniGamePropInfo* samplePrize() {
    auto* prize = MiniGamePropInfo::create();
    prize->picName = MiniGameUtil::getUICommonPath("gem2.png");
    prize->keyName = "SamplePrize";
    return prize;
}

void openBoxes(int count) {
    // The box scene is given only the count, so the prize has to be in the service before the
    // scene is made.
    MiniGameService::getInstance()->propInfo = samplePrize();
    director().pushScene(MiniGameBoxScene::scene(count));
}

} // namespace

drive::Openers drive::miniGameOpeners() {
    Openers openers{
        {"MiniGameMainPage", [](int) { openPage(); }},
        {"MiniGameReminder", openReminder},
        {"MiniGamePause", openPause},
        {"MiniGameResult", openResult},
        {"MiniGameBoxScene", openBoxes, 3},
        {"MiniGameCommomPopLayer",
         [](int) { director().pushScene(MiniGameCommomPopLayer::scene(samplePrize())); }},
        {"MiniGamePurchasePopLayer",
         [](int price) { showWidget(MiniGamePurchasePopLayer::scene(price, nullptr)); }, 300},
    };
    // Each closure keeps its own copy of the id, as it runs long after the loop has ended.
    for (const auto& [name, id] : kGames)
        openers.push_back({name, [id = id](int) { openGame(id); }});
    return openers;
}
