/*
 * Builds the court from the sizes of its pictures and then plays it frame by frame. play() moves
 * the balls, lets them and a flying rocket knock out bricks, checks for the end, and only then
 * moves the pick-ups and the rocket. Balls, bricks and the rocket are held as plain pointers, so
 * whatever leaves the scene also leaves its list or member in the same step.
 */
#include "minigames/breakout/MiniGameBreakOutScene.h"

#include "engine/scene/PictureCache.h"
#include "minigames/breakout/BrickLayouts.h"
#include "minigames/frame/Draws.h"

#include <fmt/core.h>

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto path = MiniGameUtil::getBreakOutPath;
constexpr int kBrickZ = 1, kPaddleZ = 2, kPickUpZ = 3, kWallZ = 4;
constexpr float kHeadroom = 100;
constexpr int kRowsWithoutPickUps = 6;
constexpr float kRocketSpeed = 2;

} // namespace

MiniGameBreakOutScene::MiniGameBreakOutScene()
    : MiniGameLayer({.id = gameId::kBreakOut, .opening = Opening::None, .background = path("bj.png")}),
      paddle_(addSprite(this, path("hengtiao.png"), {}, kPaddleZ)),
      extraBall_(addChild(make<PropElement>(path("daoju3.png")), kPickUpZ)),
      rocketPickUp_(addChild(make<PropElement>(path("daoju1.png")), kPickUpZ)) {
    const Size bar = pictures().sizeOf(path("tiao.png"));
    const float across = breakout::kColumns * pictures().sizeOf(path("zhuankuai1.png")).width;
    // With a window 960 high and a bar of 20, the court runs from 20 to 860: the bar's height
    // cancels out, and the top is always the headroom below the window's top. The paddle, ball,
    // bricks and walls are all placed from this, so it is set first.
    court_ = {(kWidth - across) / 2, bar.height, across, windowSize().height - kHeadroom - bar.height};
    paddle_->setPosition({kWidth / 2, court_.y + paddle_->height() / 2});
    AddBallToScene();
    InitBrickMatrix();
    addWalls(bar);
    setTouchEnabled(true);
}

void MiniGameBreakOutScene::InitBrickMatrix() {
    const auto colors = drawDistinct(breakout::kColorCount, 1, breakout::kColorCount);
    for (const auto [row, column, color] :
         breakout::bricksOf(createRandomInt(0, breakout::kLayoutCount - 1))) {
        auto* brick = addSprite(this, path(fmt::format("zhuankuai{}.png", colors[color])), {}, kBrickZ);
        // Column 0 stands flush with the left wall. Row 0 has its centre a full brick below the
        // top, which leaves half a brick of space above it.
        brick->setPosition(Point{court_.x, court_.top()} + brick->size().at(column + 0.5, -row - 1));
        bricks_.push_back(brick);
    }
}

void MiniGameBreakOutScene::addWalls(Size bar) {
    const auto addWall = [this](Point place) { return addSprite(this, path("tiao.png"), place, kWallZ); };
    // The roof fills the headroom between the top wall and the bar above it; a flying rocket goes under it.
    addSprite(this, path("ding.png"), Point{kWidth / 2, court_.top()}, kWallZ, anchor::bottom);
    addWall({kWidth / 2, court_.top()})->setScaleY(2);
    addWall({kWidth / 2, bar.height / 2});

    const float bottom = 0.8f * paddle_->height() + bar.height;
    const float length = court_.top() - bottom + 2 * bar.height;
    // The walls are drawn at double thickness, so a centre one bar height outside the court puts
    // the inner face right on its edge. After the quarter turn the x scale sets the length.
    for (const float side : {court_.x - bar.height, court_.right() + bar.height}) {
        auto* wall = addWall({side, bottom + length / 2});
        wall->setRotation(90);
        wall->setScale(length / bar.width + 3, 2);
    }
}

void MiniGameBreakOutScene::AddBallToScene() {
    auto* ball = addChild(make<Ball>(), kPaddleZ);
    // A ball 20 high starts with its centre 12 above the paddle, which leaves a gap of 2, so it
    // does not touch the paddle before it moves.
    ball->setPosition({paddle_->x(), paddle_->boundingBox().top() + 0.6f * ball->height()});
    balls_.push_back(ball);
}

bool MiniGameBreakOutScene::touchBegan(const Touch& touch) {
    // The flag is raised only while there is a rocket; hitBrick() relies on that when it reads
    // rocket_.
    if (isPlaying() && rocket_ && touch.location.y > 0.3f * kHeight)
        rocketFlies_ = true;
    return true;
}

void MiniGameBreakOutScene::touchMoved(const Touch& touch) {
    // Its centre runs between the walls, clear of them by half its width, or against the right one where
    // they stand closer than the paddle is wide.
    const Rect track{court_.x + paddle_->width() / 2, paddle_->y(), court_.width - paddle_->width(), 0};
    if (isPlaying())
        paddle_->setPosition(track.hold(paddle_->position() + Point{touch.delta().x, 0}));
}

void MiniGameBreakOutScene::play() {
    moveBalls();
    // One point for each brick that goes, whether by ball or rocket.
    score_ += std::erase_if(bricks_, [this](Sprite* brick) { return hitBrick(brick); });
    showScore();
    // The check comes before movePickUps(), so an extra ball that would be caught in this very
    // frame cannot save a game whose last ball is lost.
    if (reachesTarget() || balls_.empty() || bricks_.empty())
        return endPlay();
    movePickUps();
    moveRocket();
}

void MiniGameBreakOutScene::moveBalls() {
    std::erase_if(balls_, [this](Ball* ball) {
        // Has to come before meetPaddle(): step() sets the lost state afresh, and would wipe out a
        // loss at the paddle's side.
        ball->step(court_);
        ball->meetPaddle(paddle_);
        if (ball->isLost())
            ball->removeFromParent();
        return ball->isLost();
    });
}

bool MiniGameBreakOutScene::hitBrick(Sprite* brick) {
    // Stops at the first ball that touches the brick, so only that one bounces. A brick hit by the
    // rocket alone drops nothing, and the rocket flies on.
    if (std::ranges::any_of(balls_, [brick](Ball* ball) { return ball->meetBrick(brick); }))
        CreateProp(brick);
    else if (!rocketFlies_ || !rocket_->boundingBox().intersects(brick->boundingBox()))
        return false;
    brick->removeFromParent();
    return true;
}

void MiniGameBreakOutScene::CreateProp(const Sprite* brick) {
    // Row 5 has its centre six bricks below the top and is still left out; row 6 is the first that
    // can drop something.
    if (brick->y() >= court_.top() - kRowsWithoutPickUps * brick->height())
        return;
    const int draw = createRandomInt(0, 99);
    if (draw <= 60)
        return;
    // Draws from 61 to 75 prefer the rocket and those from 76 the extra ball, and either stands in
    // when the other cannot drop. No second rocket is offered while one is riding or flying.
    const bool rocketFree = rocketPickUp_->canDrop() && !rocket_;
    if (extraBall_->canDrop() && (draw > 75 || !rocketFree))
        extraBall_->drop(brick->position());
    else if (rocketFree)
        rocketPickUp_->drop(brick->position());
}

void MiniGameBreakOutScene::movePickUps() {
    if (extraBall_->fallOnto(paddle_))
        AddBallToScene();
    if (rocketPickUp_->fallOnto(paddle_)) {
        rocket_ = addSprite(this, path("daoju2.png"), {}, kPickUpZ);
        // Only the height is set here; moveRocket() follows in the same frame and brings it over
        // the paddle.
        rocket_->setY(paddle_->height() + rocket_->height() / 2);
    }
}

void MiniGameBreakOutScene::moveRocket() {
    if (!rocket_)
        return;
    if (!rocketFlies_)
        return rocket_->setX(paddle_->x());
    rocket_->setY(rocket_->y() + kRocketSpeed);
    if (rocket_->y() > court_.top() + 0.1f * kHeight) {
        // Clearing rocket_ lets the rocket pick-up drop again. The flag must fall with it, or
        // hitBrick() would read a null rocket.
        std::exchange(rocket_, nullptr)->removeFromParent();
        rocketFlies_ = false;
    }
}
