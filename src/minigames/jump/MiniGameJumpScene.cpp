#include "minigames/jump/MiniGameJumpScene.h"

#include "minigames/frame/EndlessStrip.h"

using namespace engine;

MiniGameJumpScene::MiniGameJumpScene()
    : MiniGameLayer({.id = gameId::kJump, .opening = Opening::Tap}), backdrop_(addChild(Node::create(), -1)),
      playfield_(addChild(JumpGameLayer::createLevel(), 1)) {
    backdrop_->addChild(
        make<EndlessStrip>(MiniGameUtil::getJumpPath("bj1.png"), EndlessStrip::Direction::Up));
    addSprite(backdrop_, MiniGameUtil::getJumpPath("bj3.png"), {}, 0, anchor::bottomLeft);
}

void MiniGameJumpScene::goStart() {
    MiniGameLayer::goStart();
    playfield_->jumper()->arm();
}

void MiniGameJumpScene::play() {
    if (reachesTarget())
        return endPlay();
    playfield_->step();
    backdrop_->setY(playfield_->y() / 4);

    const Jumper* jumper = playfield_->jumper();
    score_ = std::max(score_, static_cast<int>(2 * jumper->y()));
    if (jumper->isFlying())
        showScore();
    if (jumper->hasFallen())
        endPlay();
}
