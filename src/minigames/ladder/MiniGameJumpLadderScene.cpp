#include "minigames/ladder/MiniGameJumpLadderScene.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Audio.h"
#include "minigames/frame/GameEffects.h"

#include <fmt/core.h>

using namespace engine;
using namespace MiniGame;
using enum LadderProp::Load;

namespace {

constexpr auto path = MiniGameUtil::getGetJumpLadderPath;
constexpr Point kStep{62, 44};
constexpr float kJumpSeconds = 0.2f;
constexpr int kBlastFrames = 18;

/// In percent, by the number of steps since the last bomb. The two zeros keep every bomb passable.
constexpr int kBombChances[] = {0, 0, 20, 30, 30, 30, 50};

/// A small offset to either side. The product is meant to wrap round.
int scatter(unsigned factor, int limit) {
    return static_cast<int>(factor * static_cast<unsigned>(rng::next31())) % limit;
}

} // namespace

Scene* MiniGameJumpLadderScene::scene() {
    auto* game = make<MiniGameJumpLadderScene>();
    auto* scene = game->putInScene();
    game->buttons_ = scene->addChild(game->createButtons(), 3);
    return scene;
}

MiniGameJumpLadderScene::MiniGameJumpLadderScene()
    : MiniGameLayer({.id = gameId::kJumpLadder, .seconds = 30, .background = path("beijing.png")}),
      stairs_(addPinnedLayer(this, anchor::top, 1)),
      middleGround_(addSprite(this, path("zhongjing.png"), {}, -1, anchor::bottomLeft)) {
    addDecoration({123, 342});
    addDecoration({262, 396});
    InitPropArray();
    figure_ = addSprite(stairs_, path("ren1.png"), steps_.front()->position(), 2, {0.6, 0});
}

void MiniGameJumpLadderScene::InitPropArray() {
    for (const auto load : {Nothing, Treat, Treat, Treat, Treat, Bomb})
        addStep(load);
}

void MiniGameJumpLadderScene::addStep(LadderProp::Load load) {
    auto* step = stairs_->addChild(LadderProp::create(load), 1);
    step->setPosition(steps_.empty() ? Point{0.6f * step->width(), 0.3f * kHeight}
                                     : steps_.back()->position() + kStep);
    steps_.push_back(step);
    stepsSinceBomb_ = load == Bomb ? 0 : stepsSinceBomb_ + 1;
}

void MiniGameJumpLadderScene::addPropActor() {
    const int chance = kBombChances[std::min<size_t>(stepsSinceBomb_, std::size(kBombChances) - 1)];
    addStep(rng::next31() % 100 < chance ? Bomb : Treat);
    engine::log::info("addPropActor prop NUM = {}", steps_.size());
}

Sprite* MiniGameJumpLadderScene::addDecoration(Point place) {
    return decorations_.emplace_back(
        addSprite(stairs_, path(fmt::format("beidaoju{}.png", rng::next31() % 6 + 1)), place));
}

Menu* MiniGameJumpLadderScene::createButtons() {
    auto* menu =
        Menu::create({MenuItem::create(path("anniu3.png"), path("anniu4.png"), {this, [this] { jump(1); }}),
                      MenuItem::create(path("anniu1.png"), path("anniu2.png"), {this, [this] { jump(2); }})});
    menu->setPosition(kMiniGameSizeDevice.at(0.5, 0.15));
    menu->alignHorizontally(10);
    return menu;
}

void MiniGameJumpLadderScene::jump(int steps) {
    if (framesSinceBlast_)
        return;
    buttons_->setEnabled(false);
    audio().playEffect("sound/MiniGames/FindDifferences/touchWrong.mp3");
    standsOn_ += steps;
    if (std::exchange(firstJump_, false)) {
        figure_->run(jumpBy(kJumpSeconds, kStep * steps, kStep.y * (steps + 0.5f), 1));
    } else {
        figure_->run(jumpBy(kJumpSeconds, {}, kStep.y * (steps + 1), 1));
        moveBg(steps);
    }
    figure_->run(sequence(flipBook(path("ren{}.png"), {1, 2, 3, 4}, 0.05f, true),
                          call(this, [this, steps] { land(steps); })));
}

void MiniGameJumpLadderScene::moveBg(int steps) {
    const Action slide = moveBy(kJumpSeconds, -kStep * steps);
    if (middleGround_ && middleGround_->x() < -middleGround_->width())
        middleGround_->removeFromParent();
    else if (middleGround_)
        middleGround_->run(slide);

    updateBeiJingDaoju();
    engine::log::info("updateBeiJingDaoju daojuBeijing NUM = {}", decorations_.size());
    for (auto* decoration : decorations_)
        decoration->run(slide);

    for (int i = 0; i < steps; ++i)
        addPropActor();
    for (auto* step : steps_)
        step->run(slide);
}

void MiniGameJumpLadderScene::updateBeiJingDaoju() {
    auto* oldest = decorations_.front();
    if (oldest->x() >= -oldest->width())
        return;
    oldest->removeFromParent();
    decorations_.pop_front();
    auto* fresh = addDecoration({kWidth + scatter(5, 10), kHeight + scatter(10, 4)});
    fresh->setPosition(fresh->position() + fresh->size().at(0.5, 1));
}

void MiniGameJumpLadderScene::land(int steps) {
    buttons_->setEnabled(true);
    if (steps_[standsOn_]->hasBomb())
        return propBombRunAction();
    score_ += steps;
    steps_[standsOn_]->propFadeOut();
    for (int i = 0; i < steps && steps_.front()->x() < 0; ++i) {
        steps_.front()->removeFromParent();
        steps_.pop_front();
        --standsOn_;
    }
    engine::log::info("jump{}GridEndCallBack prop NUM = {}", steps == 1 ? "One" : "Two", steps_.size());
}

void MiniGameJumpLadderScene::propBombRunAction() {
    steps_[standsOn_]->setVisible(false);
    addSprite(stairs_, path("baozha_1.png"), figure_->position(), 3)
        ->run(flipBook(path("baozha_{}.png"), {1, 2, 3}, 0.1f));
    playWhackSound("boom");
    framesSinceBlast_ = 0;
}

void MiniGameJumpLadderScene::play() {
    if (countFrame() || (framesSinceBlast_ && ++*framesSinceBlast_ == kBlastFrames))
        gameOver();
}
