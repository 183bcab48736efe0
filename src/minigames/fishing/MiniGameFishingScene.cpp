/*
 * Runs the fishing game around one hook, which the fish and shells share through the Fishery. A
 * tap casts the hook, and play() moves it and counts down to the next shell, bubbles and golden
 * fish. Catches report back through callbacks: deliver() for points, winTime() for a golden fish,
 * and onGone when they leave, which keeps the sea stocked.
 */
#include "minigames/fishing/MiniGameFishingScene.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "minigames/frame/Draws.h"
#include "minigames/frame/GameEffects.h"

#include <fmt/core.h>

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto path = MiniGameUtil::getFishingPath;
constexpr float kSeaLevel = kHeight - 150;
constexpr int kFishCount = 5;
constexpr int kMostShells = 2;
constexpr int kCatchZ = 2;
constexpr int kFrontZ = 10;

int nextSpecialFishWait() {
    return createRandomInt(5, 15) * kStepsPerSecond;
}
int nextShellWait() {
    return createRandomInt(3, 8) * kStepsPerSecond;
}
int nextBubbleWait() {
    return createRandomInt(3, 6) * kStepsPerSecond;
}

} // namespace

MiniGameFishingScene::MiniGameFishingScene()
    : MiniGameLayer({.id = gameId::kFishing, .seconds = 30}), specialFishWait_(nextSpecialFishWait()),
      shellWait_(nextShellWait()), bubbleWait_(nextBubbleWait()) {
    MiniGameUtil::scaleLayerToMiddleBottom(this);
    addSprite(this, path("sea.jpg"), {kWidth / 2, 0}, 0, anchor::bottom);
    addSprite(this, path("bg.jpg"), {kWidth / 2, kSeaLevel}, 0, anchor::bottom);
    addBoat();
    setTouchEnabled(true);
}

void MiniGameFishingScene::addBoat() {
    // The anchor is the left corner, so the boat lies to the right of the middle and the rod's tip
    // is at its left edge.
    auto* boat = addSprite(this, path("chuan.png"), {kWidth / 2, 0}, 0, anchor::bottomLeft);
    boat->setY(kSeaLevel - 0.2f * boat->height());
    const Point rodTip{kWidth / 2 + 2, kSeaLevel + 0.63f * boat->height()};
    auto* line = addSprite(this, path("xian.png"), rodTip, 1, anchor::top);
    // Each catch keeps its own copy of this, so it must be complete before the first fish or shell
    // is made.
    fishery_ = {.hook = addChild(make<FishHook>(line), 1),
                .liftPoint = rodTip + kMiniGameSizeDevice.at(-0.1, 0.1),
                .boatPoint = boat->position() + boat->size().at(0.4, 0.2),
                .delivered = {this, &MiniGameFishingScene::deliver}};
}

void MiniGameFishingScene::goStart() {
    MiniGameLayer::goStart();
    for (int i = 0; i < kFishCount; ++i)
        addOneFishToScene();
}

bool MiniGameFishingScene::touchBegan(const Touch&) {
    fishery_.hook->cast();
    return true;
}

void MiniGameFishingScene::play() {
    // Pausing silences the reel, and this layer runs once more before the pause page covers it.
    if (display()->paused && !isScheduled("resume"))
        scheduleOnce("resume", 2 * kStepSeconds, {this, [this] {
                                                      display()->paused = false;
                                                      fishery_.hook->resumeSound();
                                                  }});
    // It runs on below 0 until a fish has to be replaced, and that one becomes golden.
    --specialFishWait_;
    fishery_.hook->fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
    if (countFrame()) {
        // Comes after the hook's own step, so that nothing can be caught once the time is up.
        fishery_.hook->retire();
        gameOver();
    }
}

void MiniGameFishingScene::addOneFishToScene() {
    auto* fish = addChild(make<FishTag>(fishery_, createRandomInt(1, 16), kSeaLevel), kCatchZ);
    // A fish that leaves, eaten by time or landed in the boat, calls for its successor, so the
    // number set in goStart() holds.
    fish->onGone = {this, &MiniGameFishingScene::addOneFishToScene};
    if (specialFishWait_ < 0) {
        specialFishWait_ = nextSpecialFishWait();
        fish->makeSpecial({this, &MiniGameFishingScene::winTime});
    }
}

void MiniGameFishingScene::addShelleToScene() {
    // The wait is counted down even with two shells out. If it has run out by the time one goes,
    // the next appears without a further wait.
    if (--shellWait_ >= 0 || shellsAlive_ >= kMostShells)
        return;
    shellWait_ = nextShellWait();
    ++shellsAlive_;
    // Runs for a landed shell as well as a faded one, since both go through leave().
    addChild(make<ShellTag>(fishery_), kCatchZ)->onGone = {this, [this] { --shellsAlive_; }};
}

void MiniGameFishingScene::addBubbleToScene() {
    if (--bubbleWait_ > 0)
        return;
    bubbleWait_ = nextBubbleWait();
    for (int left = createRandomInt(1, 4); left > 0; --left)
        addBubble();
}

void MiniGameFishingScene::addBubble() {
    auto* bubble = addSprite(this, path("pao.png"), {kWidth * createRandomInt(2, 8) / 10, 0}, kFrontZ);
    // Starts it below the bottom edge, out of sight.
    bubble->setY(-bubble->height());
    bubble->setScale(createRandomInt(0, 10) / 10.f);
    const float rise = kSeaLevel - createRandomInt(30, 100);
    const float pointsASecond = 60 * (1 + createRandomInt(0, 10) / 10.f);
    // The time follows from the distance: a rise of 300 points at 60 a second takes 5 seconds. As
    // the start is below the edge, the bubble fades before it reaches the surface.
    bubble->run(sequence(moveBy(rise / pointsASecond, {0, rise}), fadeOut(1), removeSelf()));
}

void MiniGameFishingScene::winTime(Node* fish) {
    // The time is granted on hooking; the fish's points follow only when it lands, by its original
    // kind.
    addSeconds(5);
    floatUp(this, path("j5s.png"), fish->position(), 60, 0.5f, kFrontZ);
}

void MiniGameFishingScene::deliver(int points) {
    score_ += points;
    showScore();
    // The points choose the picture, such as j2.png or j10.png, so a new value in a catch's traits
    // needs a picture of its own.
    floatUp(this, path(fmt::format("j{}.png", points)), fishery_.boatPoint, 50, 0.5f, kFrontZ);
    playWhackSound("normal");
}
