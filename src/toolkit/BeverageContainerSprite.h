// A cup's worth of drink. The liquid is a picture that moves behind a stencil, a point every 0.02 s: up to
// fill the cup, and down as it is drunk. Set the container, then the stencil, then the beverage.
#pragma once

#include "engine/effect/ClippingNode.h"

class BeverageContainerSpriteDelegate : public virtual engine::Tracked {
public:
    virtual void beverageFillFinished() = 0;
    /// With two beverages: it is time to set the second and to start its fill.
    virtual void firstBeverageHalfFinished() = 0;
    virtual void secondBeverageFillFinished() = 0;
    virtual void drinkingFinished() = 0;
    virtual void beverageHalfStopped() = 0;
};

class BeverageContainerSprite : public engine::Node {
public:
    /// The owner may add four children with this tag and the next three. They sink and fade with the drink.
    static constexpr int kFirstGarnishTag = 10001;

    static BeverageContainerSprite* createBeverage() { return engine::make<BeverageContainerSprite>(); }

    void setDelegate(BeverageContainerSpriteDelegate* delegate) { delegate_ = delegate; }

    /// The picture only gives the widget its size: the owner shows the cup.
    void setContainer(std::string_view picture);
    void setStencil(std::string_view picture);
    void changeStencilPositionY(float y) { clippingNode_->stencil()->setPosition(inCup(y)); }

    /// `y` is where the liquid's centre starts, from the stencil's bottom edge. The second starts where the
    /// first is, and needs `setHasTwoBeverages`.
    void setBeverage(float y, std::string_view picture, bool isSecond);
    engine::Sprite* getFirstBeverageSprite() const { return first_; }
    void changeStartPosition(float y);
    void setStartPositionY(float y) { startY_ = y; }
    /// With a start at or below 0, this is the height at which a full fill leaves the liquid's centre.
    void setFillDistance(float distance) { distance_ = distance; }
    void setHasTwoBeverages(bool two) { hasTwo_ = two; }

    /// Entering the stage clears this, and both pauses.
    void setStopForHalf(bool stops) { stopsAtHalf_ = stops; }
    bool getIsStopForHalf() const { return stopsAtHalf_; }

    /// From the start, or from half after a stop there.
    void startFillFirstBeverageInContainer();
    /// From half.
    void resumeToAll();
    /// Goes on from where the first stopped, and mixes the second in.
    void startFillSecendBeverageInContainer();
    void pauseFillAction() { fillPaused_ = true; }
    void resumeFillAction() { fillPaused_ = false; }

    void startDrinkingAction();
    void pauseDrinkingAction() { drinkingPaused_ = true; }
    void resumeDrinkingAction() { drinkingPaused_ = false; }
    /// True while drinking is paused.
    bool getDrinkingActionStatus() const { return drinkingPaused_; }
    void setDrinkingActionStatus(bool paused) { drinkingPaused_ = paused; }

    void startBubbleFloatAction();
    /// Removes every child of the first beverage.
    void stopAllBubbleFloatAction();

protected:
    void onEnter() override;

private:
    using Stage = void (BeverageContainerSpriteDelegate::*)();

    engine::Point inCup(float y) const { return {clippingNode_->width() / 2, y}; }
    /// The progress at which the cup is full, and from which a stopped fill goes on.
    float fullProgress() const { return distance_ + std::abs(startY_); }
    float resumedProgress() const { return (distance_ + startY_) / 2; }

    void fillFirstFrom(float progress);
    void fillFirstStep();
    void fillSecondStep();
    void drinkStep();
    void sinkGarnishes();
    void startTicking(std::string_view timer, void (BeverageContainerSprite::*tick)());
    /// Stops the timer and tells the delegate, which may start the next stage at once.
    void finish(std::string_view timer, Stage stage);
    /// One that rises, starts the next and fades.
    void bubbleActionToCreateNewCallFunc();

    engine::Weak<BeverageContainerSpriteDelegate> delegate_;
    engine::Sprite* container_ = nullptr;
    engine::ClippingNode* clippingNode_ = nullptr;
    engine::Sprite* first_ = nullptr;
    engine::Sprite* second_ = nullptr;

    float distance_ = 0;
    float startY_ = 0;
    float progress_ = 0; ///< Points risen.
    float secondOpacity_ = 0;
    bool hasTwo_ = false;
    bool stopsAtHalf_ = false;
    bool beforeHalf_ = true;
    bool fillPaused_ = false;
    bool drinkingPaused_ = false;
};
