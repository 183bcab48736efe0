/*
 * Builds the bar below the ad banner and keeps its numbers current. A game hands its time and
 * score to getScoreAndTimer, which only stores them; update draws them in each frame and sounds
 * the last seconds. The pause button pushes the pause page and raises a flag for the game.
 */
#include "minigames/frame/MiniGameCommomBgLayer.h"

#include "bridge/ZQAD.h"
#include "engine/io/Audio.h"
#include "minigames/frame/MiniGamePause.h"
#include "minigames/frame/MiniGameService.h"

using namespace engine;
using namespace MiniGame;

namespace {

/// The time and the score are left-aligned.
void show(MiniGameImageLabelSprite* label, int number) {
    // Comparing with the text already shown avoids laying out the same pictures again in each
    // frame.
    if (const std::string text = std::to_string(number); number >= 0 && text != label->shownText())
        label->setTextWithSpace(text, 0, Align::Left);
}

} // namespace

MiniGameCommomBgLayer::MiniGameCommomBgLayer(bool showTimer, int seconds) : seconds_(seconds) {
    showBanner(true);
    setSize(kMiniGameSizeDevice);
    auto* top = addPinnedLayer(this, anchor::top, 5);
    const float banner = ZQAD::getAdHeight();
    // A height is a share of the screen, moved up by 50 and down by the banner; with a banner of
    // 50 the bare share remains.
    const auto level = [banner](double share) { return kHeight * share + 50 - banner; };

    auto* backing = addTopBar(top, "ui_ad.png", 0);
    backing->setY(kHeight - banner / 2);
    // Stretches the backing to the banner's height. The lower bound of 1 keeps a picture without
    // height from causing a division by zero.
    backing->setScaleY(banner / std::max(1.f, backing->height()));
    addTopBar(top, "ui_add.png", 0, banner)->setVisible(false);
    auto* bar = addTopBar(top, "gamebar1.png", 0, banner);
    alignRight(
        addUiButton(bar, "pause1.png", "pause2.png", fraction(1, 0.6), {this, &MiniGameCommomBgLayer::pause}),
        bar);

    if (showTimer) {
        auto* clock = addUiSprite(top, "clock.png", {0, level(0.845)});
        clock->setX(clock->width() / 2);
        addUiSprite(top, "levelwz.png", clock->position())->setVisible(false);
        timeLabel_ = addNumber(top, "time_", seconds, {clock->width() * 1.05, level(0.82)}, Align::Left);
    }
    addUiSprite(top, "sc.png", {kWidth * 0.45, level(0.84)});
    scoreLabel_ = addNumber(top, "time_", 0, {kWidth * 0.55, level(0.82)}, Align::Left);

    // A prize record in the service is what marks target mode.
    if (const auto* service = MiniGameService::getInstance(); service->propInfo) {
        auto* plate = addUiSprite(top, "targetbar.png", kCenter);
        plate->setY(kHeight - 8 - banner - (bar->height() + plate->height()) / 2);
        addNumber(top, "time_", service->getTargetScore(), {kWidth / 2, plate->y() - plate->height() * 0.3});
    }
    scheduleUpdate();
}

void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int score) {
    seconds_ = seconds;
    score_ = score;
}

void MiniGameCommomBgLayer::update(float) {
    if (timeLabel_ && seconds_ >= 0) {
        // The first tick comes at 10, then one for each lower value. lastCounted_ never rises, so
        // if time is added at 8 and the clock goes back to 12, the next tick waits for 7.
        if (seconds_ < lastCounted_) {
            audio().playEffect("sound/MiniGames/Common/counter.mp3");
            lastCounted_ = seconds_;
        }
        show(timeLabel_, seconds_);
    }
    show(scoreLabel_, score_);
}

void MiniGameCommomBgLayer::pause() {
    // Comes before the button's own sound, which it would otherwise cut off.
    audio().stopAllEffects();
    playButtonSound();
    director().pushScene(MiniGamePause::scene());
    paused = true;
}
