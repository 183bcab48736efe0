/*
 * Joins the playfield, the slower scenery and the game's clock. Before the start, idle() only lets
 * the bird glide, without waves or scoring; play() then steps the whole playfield and takes the
 * score from its distance.
 */
#include "minigames/bird/MiniGameBirdFlyScene.h"

#include "engine/core/Log.h"
#include "minigames/frame/GameEffects.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getBirdFlyPath;

} // namespace

MiniGameBirdFlyScene::MiniGameBirdFlyScene()
    : MiniGameLayer({.id = gameId::kBirdFly,
                     .seconds = 20,
                     .opening = Opening::Tap,
                     .background = path("beijing.png")}),
      middleLayer_(addPinnedLayer(this, anchor::bottom)),
      playfield_(addChild(BirdFlyGameLayer::createLevel({this, &MiniGameBirdFlyScene::collect}), 2)) {
    // Needs playfield_ to exist already, since the scenery takes its place from the playfield's x.
    LoadMiddleLayer();
}

void MiniGameBirdFlyScene::LoadMiddleLayer() {
    for (const auto kind : {SceneryRow::Kind::Clouds, SceneryRow::Kind::Ground})
        scenery_.push_back(middleLayer_->addChild(make<SceneryRow>(kind)));
    scrollMiddleLayer();
}

void MiniGameBirdFlyScene::goStart() {
    MiniGameLayer::goStart();
    playfield_->start();
}

void MiniGameBirdFlyScene::ToResult() {
    engine::log::info("---{}==",
                      MiniGameData::getInstance()->getMiniGameByID(gameId::kBirdFly).moneyFor(score_));
    MiniGameLayer::ToResult();
}

void MiniGameBirdFlyScene::idle() {
    playfield_->bird()->step();
    scrollMiddleLayer();
}

void MiniGameBirdFlyScene::play() {
    playfield_->step();
    scrollMiddleLayer();
    for (auto* row : scenery_)
        row->recycle();

    Bird* bird = playfield_->bird();
    // Landing is what ends the game. It returns before the score is updated, so the result keeps
    // the distance of the frame before.
    if (bird->hasLanded())
        return endPlay();
    // Whole tens count double: a distance of 1239 gives 123 tens and a score of 246.
    score_ = 2 * static_cast<int>(playfield_->distance() / 10);
    // When the time runs out the bird only stops obeying the finger, and play goes on until it has
    // come down.
    if (countFrame())
        bird->loseControl();
}

void MiniGameBirdFlyScene::collect(BirdFlyElement* element) {
    addSeconds(element->traits().seconds);
    MiniGame::floatUp(this, path(element->traits().note), element->worldPosition(), 60, 0.3f, 2);
}
