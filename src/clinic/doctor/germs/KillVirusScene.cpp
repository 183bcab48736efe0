/*
 * Stacks the stage so that germs show only through the lens: the play area lies lowest, then the
 * black mask with its hole, the bottle, the frame and the score. Dragging the bottle fires a shot
 * on each move, not on the touch itself. The play area judges the hits and reports back, upon
 * which the score is rewritten and, once the target is reached, the return is scheduled.
 */
#include "clinic/doctor/germs/KillVirusScene.h"

#include "bridge/ZQAD.h"
#include "clinic/bars/DailyTaskButton.h"
#include "clinic/doctor/germs/MagnifierMaskLayer.h"
#include "clinic/popups/OpenMiniGames.h"
#include "engine/action/Actions.h"
#include "engine/effect/ParticleSystem.h"
#include "engine/io/Audio.h"
#include "engine/scene/Director.h"
#include "toolkit/Build.h"
#include "toolkit/MovableButton.h"

#include <fmt/core.h>

using namespace engine;

namespace {
constexpr int kTargetScore = 8;
} // namespace

KillVirusScene::KillVirusScene(Callback<> won) : won_(std::move(won)) {
    auto* background = addSprite(this, "new/clean/clean_bg.jpg", kMiddle, -999);
    background->setScale(fillScale(background->size(), size()));
    // The play area is made in here, and `showScore` reads it, so this comes before the label gets
    // its text.
    addLens();
    addBottle();
    addMiniGameButton();

    score_ = addLabel(this, "", {.size = 24}, colors::white, kMiddle, 5);
    showScore();
    // The label's height is used here, so its text is set first.
    score_->setY(height() - adHeight() - 0.7f * score_->height());

    // The stage fades in from black. The mini-game button, at 1000, lies above this layer and
    // shows at once.
    addChild(ColorLayer::create(colors::black), 101)->run(sequence(fadeOut(0.5f), hide()));
}

void KillVirusScene::addLens() {
    auto* frame = addSprite(this, "new/clean/clean_fdj_1.png", kMiddle, 4);
    frame->setY(height() - adHeight() - 0.7f * frame->height());

    // The circle spans the longer side of the frame, and the frame, the play area and the hole
    // share one centre. Move one of them and the germs no longer cross the middle of the lens.
    const float radius = std::max(frame->width(), frame->height()) / 2;
    playArea_ = addAt(this, KillVirusProcessNode::create(radius, kTargetScore), frame->position(), 1);
    playArea_->setDelegate(this);
    playArea_->start();

    // No speed is given to the mask layer, so the hole stays where it is put and the mask is not
    // painted again.
    addChild(MagnifierMaskLayer::create(ColorLayer::create(colors::black), "new/clean/clean_fdj_3.png"), 2)
        ->setMagnifierPosition(frame->position());
}

void KillVirusScene::addBottle() {
    bottle_ = addAt(this, Pintra::MovableButton::create("new/clean/clean_xdj.png"), bottleRest(), 3);
    bottle_->setAnchor({0.5, 0.25});
    bottle_->setMovable(true);
    bottle_->onDrag({this, &KillVirusScene::toolTouchDownCallback},
                    {this, &KillVirusScene::toolMovedCallback}, {this, &KillVirusScene::toolTouchUpCallback});
}

void KillVirusScene::addMiniGameButton() {
    auto* button = addChild(DailyTaskButton::create(), 1000);
    button->setAnchor(anchor::center);
    button->setPosition({width() - 0.7 * button->width(), 0.2 * height()});
    button->startAnimation();
    button->onTap({this, [] {
                       audio().playEffect(kMainButtonSound);
                       openMiniGames();
                   }});
}

void KillVirusScene::onEnter() {
    WQIAPScene::onEnter();
    ZQAD::showAD(true, true, 0);
    ZQAD::showMCAdStickee(true, 2);
}

void KillVirusScene::toolTouchDownCallback() {
    // A bottle caught on its way back would otherwise go on sliding to its rest under the finger.
    bottle_->stopAllActions();
    playArea_->beginShoot();
}

/// The spray lands a little ahead of the nozzle.
void KillVirusScene::toolMovedCallback() {
    // For a bottle 100 by 200 points, the spray lands 22 points left of the picture's edge and 196
    // above its bottom. The point goes through world coordinates because the bottle and the play
    // area are siblings.
    playArea_->shootAtPosition(playArea_->toLocal(bottle_->toWorld(bottle_->size().at(-0.22, 0.98))));
}

void KillVirusScene::toolTouchUpCallback() {
    bottle_->run(eased(ease::inOut(2), moveTo(0.35f, bottleRest())));
    playArea_->endShoot();
}

// The play area raises its score before it reports, so the new count is already there to be shown.
void KillVirusScene::killVirusProcessNodeVirusWillDead() {
    showScore();
    addAt(bottle_, ParticleSystem::create("particles/penwu.plist"), fraction(0, 0.98), -1);
}

void KillVirusScene::showScore() {
    score_->setText(fmt::format("{}/{}", playArea_->getCurrenScore(), playArea_->getTargetScore()));
}

void KillVirusScene::killVirusProcessNodeCompletedGame() {
    scheduleOnce("back", 2, {this, &KillVirusScene::backCallback});
}

void KillVirusScene::backCallback() {
    // `won_` runs while this scene is still on top; popping comes last because nothing here is
    // needed after it.
    won_();
    director().popScene();
}
