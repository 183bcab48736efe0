/*
 * Drives a game through four states, one step per frame. It calls idle while waiting for goStart,
 * then play; endPlay or gameOver finishes the game, and ToResult saves the best score and opens
 * the result.
 */
#include "minigames/frame/MiniGameLayer.h"

#include "engine/core/Clock.h"
#include "minigames/frame/MiniGameResult.h"
#include "minigames/frame/MiniGameService.h"

using namespace engine;

namespace {

constexpr int kDisplayZ = 3;
constexpr int kOverlayZ = 10;

} // namespace

MiniGameLayer::MiniGameLayer(Setup setup)
    : setup_(std::move(setup)), record_(MiniGameData::getInstance()->getMiniGameByID(setup_.id)),
      framesLeft_(setup_.seconds * kStepsPerSecond) {
    // Clears the flag, so that a target reached in an earlier game doesn't count here.
    MiniGameService::getInstance()->setReachTarger(false);
    scheduleUpdate();
}

Scene* MiniGameLayer::putInScene() {
    auto* scene = MiniGame::sceneWithBackground(setup_.background, -2);
    scene->addChild(this, setup_.z);
    // The display has to exist before play begins, since showScore uses it without a check.
    display_ =
        scene->addChild(MiniGameCommomBgLayer::creatUILayer(setup_.seconds > 0, setup_.seconds), kDisplayZ);
    switch (setup_.opening) {
    case Opening::CountDown: scene->addChild(MiniGameCountDownLayer::scene(this), kOverlayZ); break;
    case Opening::Tap: scene->addChild(MiniGameTapLayer::scene(this), kOverlayZ); break;
    case Opening::None: goStart(); break;
    }
    return scene;
}

void MiniGameLayer::update(float) {
    switch (state_) {
    case State::Waiting: idle(); break;
    case State::Playing: play(); break;
    case State::Ending: gameOver(); break;
    case State::Over: break;
    }
}

bool MiniGameLayer::countFrame() {
    --framesLeft_;
    showScore();
    // A game without a clock starts at 0 frames and would get true from its first call, so it has
    // to ask reachesTarget instead.
    return reachesTarget() || framesLeft_ <= 0;
}

int MiniGameLayer::secondsLeft() const {
    return framesLeft_ / kStepsPerSecond;
}

void MiniGameLayer::addSeconds(int seconds) {
    framesLeft_ += seconds * kStepsPerSecond;
}

bool MiniGameLayer::reachesTarget() const {
    return MiniGameService::getInstance()->targetModeAndReachTheGoal(score_);
}

void MiniGameLayer::gameOver() {
    // The exchange lets only the first call add the panel, however often a game reports its end.
    if (std::exchange(state_, State::Over) != State::Over)
        parent()->addChild(MiniGameGameOver::scene(this), kOverlayZ);
}

void MiniGameLayer::ToResult() {
    const auto best = record_.bestScore();
    // Saved before the result is built: with an old best of 40 and a score of 55, the result
    // receives 55 as the best.
    if (score_ > best.get())
        best.set(score_);
    parent()->addChild(MiniGameResult::scene(score_, record_.moneyFor(score_), best.get()), kOverlayZ);
}
