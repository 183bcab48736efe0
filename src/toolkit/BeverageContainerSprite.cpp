/*
 * Animates a drink in a cup by moving beverage pictures up and down behind a stencil. The
 * container is set first, then the stencil, then the beverages, since each step uses the one
 * before. Filling and drinking are named timers that move the pictures one point a tick, and
 * finish stops a timer and tells the delegate. progress_ counts the points risen above startY_.
 * Bubbles run apart from this, as chains of actions.
 */
#include "toolkit/BeverageContainerSprite.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "toolkit/Build.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

using Delegate = BeverageContainerSpriteDelegate;

constexpr int kTicksPerSecond = 50;
constexpr std::string_view kFirstFill = "first fill";
constexpr std::string_view kSecondFill = "second fill";
constexpr std::string_view kDrinking = "drinking";
constexpr int kBubbleCount = 35;
constexpr int kGarnishCount = 4;

/// A whole number of points, up to ten beyond `span`.
float scatter(float span) {
    // A span of 100 with draws of 0.5 and 0.73 gives 57.3, cut to 57.
    const float along = rng::fraction31() * span;
    return std::floor(along + rng::fraction31() * 10);
}

} // namespace

void BeverageContainerSprite::onEnter() {
    // These start over whenever the sprite enters a scene, so a half stop or a pause set earlier
    // is lost.
    fillPaused_ = drinkingPaused_ = stopsAtHalf_ = false;
    beforeHalf_ = true;
    progress_ = 0;
}

void BeverageContainerSprite::setContainer(std::string_view picture) {
    container_ = addSprite(this, picture, {}, 2, anchor::bottomLeft);
    container_->setVisible(false);
    setSize(container_->size());
}

void BeverageContainerSprite::setStencil(std::string_view picture) {
    auto* stencil = Sprite::create(picture);
    stencil->setPosition(stencil->size().center());
    clippingNode_ = addAt(this, ClippingNode::create(stencil), container_->size().center(), 1);
    clippingNode_->setAnchor(anchor::center);
    clippingNode_->setSize(stencil->size());
}

void BeverageContainerSprite::setBeverage(float y, std::string_view picture, bool isSecond) {
    // Fills count from here. The call for the second beverage sets it too, although that picture
    // is placed at the first one's height.
    startY_ = y;
    if (!isSecond) {
        first_ = addSprite(clippingNode_, picture, inCup(y), 1);
        setSize(first_->size());
    } else if (hasTwo_ && first_) {
        second_ = addSprite(clippingNode_, picture, inCup(first_->y()), 1);
        second_->setOpacity(0);
        secondOpacity_ = 0;
    }
}

void BeverageContainerSprite::changeStartPosition(float y) {
    if (first_)
        first_->setPosition(inCup(y));
}

void BeverageContainerSprite::startFillFirstBeverageInContainer() {
    fillFirstFrom(stopsAtHalf_ && !beforeHalf_ ? resumedProgress() : 0);
}

void BeverageContainerSprite::resumeToAll() {
    fillFirstFrom(resumedProgress());
}

void BeverageContainerSprite::fillFirstFrom(float progress) {
    progress_ = progress;
    startTicking(kFirstFill, &BeverageContainerSprite::fillFirstStep);
}

void BeverageContainerSprite::fillFirstStep() {
    if (fillPaused_ || !first_)
        return;
    first_->setY(startY_ + ++progress_);

    const bool pastHalf = progress_ >= fullProgress() / 2;
    if (hasTwo_) {
        // progress_ is left as it is, since the second fill counts on from it: with a full
        // progress of 100, from 50 to 100.
        if (pastHalf)
            finish(kFirstFill, &Delegate::firstBeverageHalfFinished);
    } else if (stopsAtHalf_ && beforeHalf_) {
        if (!pastHalf)
            return;
        // Updated before finish, because the delegate may start the rest of the fill from inside
        // its callback.
        progress_ = resumedProgress();
        beforeHalf_ = false;
        finish(kFirstFill, &Delegate::beverageHalfStopped);
    } else if (progress_ >= (stopsAtHalf_ ? startY_ + distance_ : fullProgress())) {
        progress_ = 0;
        finish(kFirstFill, &Delegate::beverageFillFinished);
    }
}

void BeverageContainerSprite::startFillSecendBeverageInContainer() {
    if (hasTwo_ && second_)
        startTicking(kSecondFill, &BeverageContainerSprite::fillSecondStep);
}

/// Over the second half of the way both come to half their opacity.
void BeverageContainerSprite::fillSecondStep() {
    if (fillPaused_ || !second_)
        return;
    first_->setY(startY_ + ++progress_);
    second_->setY(first_->y());
    // About 2.5 a tick for a full progress of 100, so the 50 ticks left bring second_ up to some
    // 127 and first_ down to the same.
    secondOpacity_ = std::clamp(secondOpacity_ + 255 / fullProgress(), 0.f, 255.f);
    first_->setOpacity(static_cast<int>(255 - secondOpacity_));
    second_->setOpacity(static_cast<int>(secondOpacity_));
    if (progress_ < fullProgress())
        return;
    progress_ = 0;
    finish(kSecondFill, &Delegate::secondBeverageFillFinished);
}

void BeverageContainerSprite::startDrinkingAction() {
    // A pause now keeps the timer from starting at all, while a later one only skips ticks.
    if (!drinkingPaused_)
        startTicking(kDrinking, &BeverageContainerSprite::drinkStep);
}

void BeverageContainerSprite::drinkStep() {
    if (drinkingPaused_ || !first_)
        return;
    const bool mixed = hasTwo_ && second_;
    first_->setY(first_->y() - 1);
    if (mixed)
        second_->setY(second_->y() - 1);
    sinkGarnishes();
    // The end comes one point below the start: from 60, with startY_ at 10, it takes 51 ticks.
    if (first_->y() >= startY_)
        return;
    if (mixed) {
        // The pointers are cleared so that the other steps see that the pictures are gone. A
        // single beverage stays and can be filled again.
        std::exchange(first_, nullptr)->removeFromParent();
        std::exchange(second_, nullptr)->removeFromParent();
    }
    finish(kDrinking, &Delegate::drinkingFinished);
}

/// The first of them decides when all stop fading, and when they go.
void BeverageContainerSprite::sinkGarnishes() {
    const Node* leader = childByTag(kFirstGarnishTag);
    if (!leader)
        return;
    // Both are settled before the loop, which changes the leader's opacity and may remove it.
    const bool fades = leader->opacity() > 1;
    const bool sunk = first_->y() <= startY_ + leader->height();
    for (int index = 0; index < kGarnishCount; ++index) {
        Node* garnish = childByTag(kFirstGarnishTag + index);
        if (!garnish)
            continue;
        garnish->setY(garnish->y() - 1);
        if (fades)
            garnish->setOpacity(std::max(garnish->opacity() - 1, 0));
        if (sunk)
            garnish->removeFromParent();
    }
}

/// A timer's interval is a whole number of steps, so this one runs on every step and leaves some out.
void BeverageContainerSprite::startTicking(std::string_view timer, void (BeverageContainerSprite::*tick)()) {
    schedule(timer, 0, {this, [this, tick, due = 0]() mutable {
                            // At 60 steps a second, due reaches 50, 100, 90, 80, 70 and 60 in
                            // turn, so one step in six is left out and 50 ticks remain.
                            due += kTicksPerSecond;
                            if (due < kStepsPerSecond)
                                return;
                            due -= kStepsPerSecond;
                            (this->*tick)();
                        }});
}

void BeverageContainerSprite::finish(std::string_view timer, Stage stage) {
    // Stopped first, so that a delegate which starts the same timer again does not have it
    // cancelled.
    unschedule(timer);
    if (delegate_)
        (delegate_.get()->*stage)();
}

void BeverageContainerSprite::startBubbleFloatAction() {
    for (int i = 0; i < kBubbleCount; ++i)
        bubbleActionToCreateNewCallFunc();
}

void BeverageContainerSprite::stopAllBubbleFloatAction() {
    if (first_)
        first_->removeAllChildren();
}

void BeverageContainerSprite::bubbleActionToCreateNewCallFunc() {
    // Each bubble calls this again for its successor, so a chain ends here once the beverage is
    // gone.
    if (!first_)
        return;
    auto* bubble = first_->addChild(Sprite::create("zg_pao.png"));
    bubble->setScale(rng::fraction31());
    bubble->setPosition({scatter(first_->width()), scatter(first_->height() * 0.2f)});

    // Drawn beforehand, as C++ does not fix the order in which a call's arguments are evaluated.
    std::array<float, 5> draws;
    std::ranges::generate(draws, rng::fraction31);
    const auto [wait, growing, scale, rising, fading] = draws;
    // The successor is made before the fading, so a new bubble starts while the old one fades out.
    bubble->run(
        sequence(delay(wait),
                 together(scaleTo(growing, scale), moveTo(rising, {bubble->x(), first_->height() * 0.91})),
                 call(this, &BeverageContainerSprite::bubbleActionToCreateNewCallFunc), fadeOut(fading),
                 removeSelf()));
}
