/*
 * Picks, places and moves the things in the bird's way, with the figures for each kind kept in one
 * table that the game layer also reads through traitsOf().
 */
#include "minigames/bird/BirdFlyElement.h"

#include "minigames/bird/Bird.h"
#include "minigames/frame/Draws.h"
#include "minigames/frame/MiniGameUi.h"

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto path = MiniGameUtil::getBirdFlyPath;

// Indexed by the value of Kind, so the rows must stay in the order of that enum.
constexpr BirdFlyElement::Traits kTraits[] = {
    {"xin.png", "", "add3.png", "time", 3, 1, 2, 1},
    {"qiqiu1.png", "xian1.png", "add1.png", "normal", 1, 2, 5, 0.7f},
    {"qiqiu2.png", "xian2.png", "reduce3.png", "baohu", -3, 2, 3, 0.7f},
    {"wuyun.png", "", "", "boom", 0, 2, 5, 0.7f},
};

} // namespace

const BirdFlyElement::Traits& BirdFlyElement::traitsOf(Kind kind) {
    return kTraits[static_cast<int>(kind)];
}

// The mix gets harder with distance. A draw of 45 gives a star at 2000, a light balloon at 2500
// and 4000, and a heavy one at 6000.
BirdFlyElement::Kind BirdFlyElement::kindAt(float distance, int draw) {
    using enum Kind;
    if (distance > 5000)
        return draw <= 20 ? Star : draw <= 40 ? LightBalloon : draw <= 60 ? HeavyBalloon : DarkCloud;
    if (distance > 3000)
        return draw <= 25 ? Star : draw <= 50 ? LightBalloon : HeavyBalloon;
    return distance > 2000 && draw > 40 ? LightBalloon : Star;
}

// The base class is built before kind_ is set, so the picture is looked up from the parameter.
BirdFlyElement::BirdFlyElement(Kind kind) : Sprite(path(traitsOf(kind).picture)), kind_(kind) {
    if (isBalloon()) {
        setY(createRandomInt(0, 0.2 * kHeight));
        driftSpeed_ = createRandomInt(1, 3);
        addSprite(this, path(traits().string), fraction(0.5, 0), -1, anchor::top);
    } else {
        setY(createRandomInt((kind == Kind::Star ? 0.35 : 0.5) * kHeight, Bird::ceiling() - height()));
    }
}

void BirdFlyElement::drift() {
    if (worldPosition().x < 1.4f * kWidth)
        setY(y() + driftSpeed_);
}
