/*
 * Builds the how-to-play scene for one game and gives way to that game when start is pressed. The
 * scene function stores the id in the service, because the start goes through startCurrentGame,
 * which reads it from there.
 */
#include "minigames/frame/MiniGameReminder.h"

#include "minigames/frame/MiniGameService.h"

#include <fmt/core.h>

using namespace engine;
using namespace MiniGame;

Scene* MiniGameReminder::scene(int gameId, bool showExtra, Node* extra) {
    auto* scene = sceneWithBackground(MiniGameUtil::getUICommonPath("tsbg.jpg"));
    showBanner(false);
    MiniGameService::getInstance()->setGlobleGameId(gameId);
    auto* page = scene->addChild(make<MiniGameReminder>(), 1);
    page->layOut(addPinnedLayer(scene, anchor::top, 4), gameId, showExtra);
    if (showExtra)
        page->addChild(extra, 100);
    return scene;
}

void MiniGameReminder::layOut(Node* top, int gameId, bool showExtra) {
    auto* bar = addTopBar(top, "bar1.png", 5);
    auto* plate = addUiSprite(bar, "gamenamebar.png", kMiddle);
    // Half its own width puts the plate's left edge on the bar's left end.
    plate->setX(plate->width() / 2);
    addUiSprite(plate, fmt::format("name{}.png", gameId), kMiddle);
    alignRight(addUiButton(bar, "start.png", "start1.png", kMiddle, {this, &MiniGameReminder::start}), bar);

    auto* board = addUiSprite(top, "tsbar.png", {kWidth / 2, kHeight * (showExtra ? 0.66 : 0.45)});
    board->setScale(showExtra ? 0.5f : 1);
    addUiSprite(board, fmt::format("remind{}.png", gameId), kMiddle)->setScale(0.9f);
}

void MiniGameReminder::start() {
    // The pending task is the guard: a second tap within the half second finds it scheduled and
    // does nothing.
    if (isScheduled("start"))
        return;
    playButtonSound();
    scheduleOnce("start", 0.5f, {this, startCurrentGame});
}
