/*
 * Covers a paused game with a scene of its own, from which the player goes on, restarts or quits.
 * scene() builds the page and calls layOut with the pinned top layer; the three buttons all pass
 * takePress before they touch the scene stack.
 */
#include "minigames/frame/MiniGamePause.h"

#include "minigames/frame/MiniGameService.h"

using namespace engine;
using namespace MiniGame;

Scene* MiniGamePause::scene() {
    auto* scene = sceneWithBackground(MiniGameUtil::getUICommonPath("gamebg.jpg"));
    scene->addChild(make<MiniGamePause>(), 1)->layOut(addPinnedLayer(scene, anchor::top, 4));
    return scene;
}

void MiniGamePause::layOut(Node* top) {
    auto* bar = addTopBar(top, "gamebar1.png", 5);
    auto* plate = addUiSprite(bar, "dbar.png", kMiddle);
    plate->setY(plate->height() * 0.9f);
    addUiSprite(plate, "pause.png", kMiddle);
    auto* close = addUiButton(bar, "x1.png", "x2.png", {}, {this, &MiniGamePause::closePause});
    close->setY(close->height() * 0.85f);
    alignRight(close, bar);

    auto* panel = addUiSprite(this, "pbar.png", kCenter, 5);
    addUiButton(panel, "re1.png", "re2.png", fraction(0.5, 0.65), {this, &MiniGamePause::Restart});
    addUiButton(panel, "quit1.png", "quit2.png", fraction(0.5, 0.35), {this, &MiniGamePause::Quit});
}

// True for the first press only, whichever button it was. closePause pops half a second late, and
// a second press in that time would otherwise pop more scenes than meant.
bool MiniGamePause::takePress() {
    if (!pressed_)
        playButtonSound();
    return !std::exchange(pressed_, true);
}

void MiniGamePause::closePause() {
    if (takePress())
        scheduleOnce("close", 0.5f, {this, &MiniGamePause::closePage});
}

void MiniGamePause::closePage() {
    showBanner(true);
    director().popScene();
}

void MiniGamePause::Restart() {
    if (!takePress())
        return;
    director().popScene();
    startCurrentGame();
}

void MiniGamePause::Quit() {
    if (!takePress())
        return;
    // A prize record means target mode. It is cleared, so that the next game shows no target, and
    // the player goes back to the root scene.
    if (std::exchange(MiniGameService::getInstance()->propInfo, nullptr))
        return director().popToRootScene();
    // Once for this page and once for the game under it.
    director().popScene();
    director().popScene();
}
