/*
 * Runs the playfield in the coordinates of a layer that slides under the bird. Each step() may add
 * a wave ahead, then moves the bird, then tests it against the elements still listed. Waves are
 * timed by distance, which is measured from start_, so start() has to run before step().
 */
#include "minigames/bird/BirdFlyGameLayer.h"

#include "engine/action/Actions.h"
#include "minigames/frame/Draws.h"
#include "minigames/frame/EndlessStrip.h"
#include "minigames/frame/GameEffects.h"
#include "minigames/frame/MiniGameUi.h"

using namespace engine;
using namespace MiniGame;

BirdFlyGameLayer::BirdFlyGameLayer(Collected collected)
    : collected_(std::move(collected)), bird_(addChild(make<Bird>(), 2)) {
    MiniGameUtil::scaleLayerToMiddleBottom(this);
    setTouchEnabled(true);
    addChild(make<EndlessStrip>(MiniGameUtil::getBirdFlyPath("qianjing.png"), EndlessStrip::Direction::Right),
             -1);

    const Point focus = windowSize().at(0.25, 0.5);
    // Puts the bird a quarter of the way across at once, the same focus that follow() then keeps.
    setX(focus.x - bird_->x());
    run(follow(bird_, {0, 0, 10000 * kWidth, windowSize().height}, focus));
}

void BirdFlyGameLayer::start() {
    start_ = std::abs(x());
    bird_->takeOff();
}

bool BirdFlyGameLayer::touchBegan(const Touch&) {
    bird_->hold(true);
    return true;
}

void BirdFlyGameLayer::step() {
    if (distance() > nextWave_)
        CreatWhiteBalloon_BlackBalloon();
    bird_->step();
    // The stun is tested anew for each element, so after a dark cloud the rest of the pass is
    // skipped, and from then on nothing drifts, is collected or is removed.
    std::erase_if(elements_,
                  [this](BirdFlyElement* element) { return !bird_->isStunned() && meet(element); });
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    const auto kind = BirdFlyElement::kindAt(distance(), createRandomInt(1, 99));
    const auto& traits = BirdFlyElement::traitsOf(kind);
    const int count = createRandomInt(traits.fewest, traits.most);
    for (int i = 0; i < count; ++i) {
        auto* element = addChild(make<BirdFlyElement>(kind), 1);
        element->setX(bird_->x() + 0.8f * kWidth + i * (createRandomInt(30, 50) + element->width()));
        elements_.push_back(element);
    }
    // Needs at least one element, which holds as long as `fewest` is 1 or more for each kind. With
    // the last one at x 1500, start_ at 200 and a draw of 150, the next wave comes at distance
    // 1450, when the bird is 150 past it.
    nextWave_ = elements_.back()->x() - start_ + createRandomInt(150, 300);
}

bool BirdFlyGameLayer::meet(BirdFlyElement* element) {
    element->drift();
    if (overlap(element, bird_, element->traits().reach)) {
        playWhackSound(element->traits().sound);
        if (element->kind() == BirdFlyElement::Kind::DarkCloud) {
            bird_->stun();
            return false;
        }
        if (element->isBalloon())
            bird_->bounce();
        // Comes before the removal because the listener still reads the element's traits and its
        // place in the world.
        collected_(element);
    } else if (element->x() >= bird_->x() - (kWidth + element->width()) / 2) {
        return false;
    }
    element->removeFromParent();
    return true;
}
