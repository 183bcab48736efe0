/*
 * Stages the finished pet on a layer of its own below the buttons, so that a snapshot can take
 * that layer alone. The banner is set on entry, while the confetti and its sound wait for the
 * transition to end. Sharing by e-mail first writes the snapshot and then hands over the path of
 * the file.
 */
#include "clinic/road/PetDisplay.h"

#include "bridge/ZQAD.h"
#include "bridge/ZQSharers.h"
#include "bridge/ZQSpread.h"
#include "clinic/bars/DailyTaskButton.h"
#include "clinic/popups/OpenMiniGames.h"
#include "engine/effect/ParticleSystem.h"
#include "engine/io/Audio.h"
#include "engine/io/SaveFolder.h"
#include "toolkit/Build.h"
#include "toolkit/WQUtilities.h"

using namespace engine;

PetDisplay::PetDisplay(Node* pet, std::string_view event)
    : contentLayer_(addChild(Layer::create(), -1)),
      gamesButton_(addAt(this, DailyTaskButton::create(), fraction(1, 0.5), 3)) {
    ZQSpread::flurryLogEventForApp(event);
    scheduleOnce("showCharBoost", 1, {this, ZQSpread::loadChartBoost});
    contentLayer_->addChild(pet, 0);

    gamesButton_->setAnchor(anchor::topRight);
    gamesButton_->onTap({this, &PetDisplay::playMiniGame});
    gamesButton_->startAnimation();
}

void PetDisplay::onEnter() {
    ZQAD::showAD(false, true, 0);
    ZQAD::showMCAdStickee(true, 2);
}

void PetDisplay::onTransitionFinished() {
    addAt(this, ParticleSystem::create("particles/pop.plist"), kMiddle, 100);
    audio().playEffect("sound/alldown.mp3");
}

std::string PetDisplay::saveCanvas() {
    // Each snapshot goes to this one name, so paths returned earlier lead to the same file.
    constexpr std::string_view kFile = "screen.png";
    WQUtilities::saveScreenToFile(kFile, {contentLayer_});
    return saveFolder().pathOf(kFile);
}

void PetDisplay::mailButtonCallback() {
    audio().playEffect(kMainButtonSound);
    ZQSharers::shareByEmailWithFile(saveCanvas());
}

void PetDisplay::addToScreenClick() {
    audio().playEffect(kMainButtonSound);
    ZQSpread::addToScreen();
}

void PetDisplay::moreGamesClick() {
    ZQSpread::flurryLogEventForApp("click_cb_more_game");
    audio().playEffect(kMainButtonSound);
    ZQSpread::showCBMoreGames();
}

void PetDisplay::playMiniGame() {
    audio().playEffect(kMainButtonSound);
    openMiniGames();
}

// Differs from `playMiniGame` only in its last call, `pushMiniGames` instead of `openMiniGames`.
void PetDisplay::minigamesCallback() {
    audio().playEffect(kMainButtonSound);
    pushMiniGames();
}
