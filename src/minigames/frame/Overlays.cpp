/*
 * Provides the layers that frame a game's play: a countdown or a tap prompt before it, and a
 * closing panel after it. Each one puts up a curtain that blocks touches, does its part, tells its
 * delegate and removes itself. The delegates are held weakly and checked before each call, since
 * the game may be gone by then.
 */
#include "minigames/frame/Overlays.h"

#include "bridge/ZQAD.h"
#include "engine/action/Actions.h"
#include "engine/effect/ParticleSystem.h"
#include "engine/io/Audio.h"
#include "minigames/frame/MiniGameService.h"

#include <fmt/core.h>

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto ui = MiniGameUtil::getUICommonPath;

// Shown from first to last, one entry a second; `count` takes the length from here.
constexpr std::pair<std::string_view, std::string_view> kCount[] = {
    {"daojishi_3.png", "sound/MiniGames/Common/Common_countdown.mp3"},
    {"daojishi_2.png", "sound/MiniGames/Common/Common_countdown.mp3"},
    {"daojishi_1.png", "sound/MiniGames/Common/Common_countdown.mp3"},
    {"GO.png", "sound/MiniGames/Common/Common_countdown_go.mp3"},
};

void cheer() {
    audio().playEffect("sound/MiniGames/Common/crowd_happy.mp3");
    // Keeps the streamers clear of the banner: a window 800 high with an ad of 50 gives 740.
    const Point top{windowSize().width / 2, windowSize().height - ZQAD::getAdHeight() - 10};
    // Added to the running scene, not to the panel's layer, so closing the panel does not cut them
    // off.
    for (int i = 1; i <= 5; ++i)
        addAt(director().runningScene(), ParticleSystem::create(ui(fmt::format("PartyString{}.plist", i))),
              top, 2);
}

} // namespace

MiniGameCountDownLayer::MiniGameCountDownLayer(MiniGameCountDownFinishedDelegate* delegate)
    : delegate_(delegate), number_(addAt(addCurtain(this), Sprite::create(), kCenter)) {
    showBanner(true);
    count(0);
}

void MiniGameCountDownLayer::count(std::size_t step) {
    // One past the last entry: steps 0 to 3 show pictures, and step 4 starts the game.
    if (step == std::size(kCount)) {
        close();
        if (delegate_)
            delegate_->goStart();
        return;
    }
    const auto [picture, sound] = kCount[step];
    number_->setPicture(ui(picture));
    // Undoes the growth to 1.5 that the step before left on the same sprite.
    number_->setScale(0.5f);
    audio().playEffect(sound);
    number_->run(
        sequence(together(scaleTo(1, 1.5f), fadeOut(1)), call(this, [=, this] { count(step + 1); })));
}

MiniGameTapLayer::MiniGameTapLayer(MiniGameTapLayerFinishedDelegate* delegate)
    : delegate_(delegate), curtain_(addCurtain(this, 128)) {
    showBanner(true);
    addUiSprite(curtain_, "shouzhi1.png", kCenter)
        ->run(forever(animate({ui("shouzhi1.png"), ui("shouzhi2.png")}, 0.1f)));
    scheduleUpdate();
}

void MiniGameTapLayer::update(float) {
    // The curtain swallows the touch, so the layer asks it on every update.
    if (!curtain_->isTouched())
        return;
    if (delegate_)
        delegate_->goStart();
    close();
}

MiniGameGameOver::MiniGameGameOver(MiniGameGameOverDelegate* delegate) : delegate_(delegate) {
    showBanner(true);
    // Reads the last answer of targetModeAndReachTheGoal, so the game must have asked with its
    // final score before it makes this layer.
    const bool won = MiniGameService::getInstance()->getReachTarger();
    if (won)
        cheer();
    const float wait = won ? 2 : 0;

    auto* curtain = addCurtain(this);
    auto* panel = addUiSprite(curtain, "newpannel.png", kCenter);
    addUiSprite(panel, "gameOver.png", fraction(0.5, 0.8));
    addUiSprite(panel, "newzi.png", fraction(0.5, 0.6));
    addUiButton(panel, "ok1.png", "ok2.png", fraction(0.5, 0.3), {this, &MiniGameGameOver::confirm});
    // Almost invisible while the cheering lasts; the panel grows only after the wait.
    panel->setScale(0.01f);
    panel->run(sequence(delay(wait), scaleTo(0.3f, 1)));
    curtain->run(sequence(delay(wait), fadeTo(0.3f, kCurtainOpacity)));
    // Comes 0.4 seconds after the panel has reached its size: at 2.7 seconds after a win,
    // otherwise at 0.7.
    scheduleOnce("interstitial", wait + 0.7f, {this, ZQAD::showInterstritial});
}

void MiniGameGameOver::confirm() {
    if (delegate_)
        delegate_->ToResult();
    close();
}
