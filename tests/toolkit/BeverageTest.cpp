/*
 * Fills, mixes and empties a cup made from sample pictures, and checks it in two ways. The fixture
 * is the cup's delegate and adds a word to one string for each report, so a comparison covers both
 * the reports and their order. The height of the first drink's sprite tells how full the cup is.
 * Time passes only through the player's waits.
 */
#include "drive/Package.h"
#include "support/Play.h"
#include "toolkit/BeverageContainerSprite.h"

using namespace engine;
using namespace testing;

namespace {

/// A cup that is full after 100 ticks, or two seconds.
class Beverage : public Test, public BeverageContainerSpriteDelegate {
protected:
    Beverage() {
        player.open("BaseLayer");
        cup = director().runningScene()->addChild(BeverageContainerSprite::createBeverage());
        cup->setDelegate(this);
        cup->setContainer(drive::sample("glass.png"));
        cup->setStencil(drive::sample("glass_stencil.png"));
        cup->setBeverage(0, drive::sample("orange_juice.png"), false);
        cup->setFillDistance(100);
    }

    void beverageFillFinished() override { heard += "full "; }
    void firstBeverageHalfFinished() override { heard += "first "; }
    void secondBeverageFillFinished() override { heard += "second "; }
    void drinkingFinished() override { heard += "empty "; }
    void beverageHalfStopped() override { heard += "half "; }

    // The sprite rises from 0 to the fill distance of 100, which makes 50 a second.
    float level() const { return cup->getFirstBeverageSprite()->y(); }

    Player player;
    BeverageContainerSprite* cup;
    std::string heard;
};

TEST_F(Beverage, FillsInTwoSecondsNotCountingAPause) {
    cup->startFillFirstBeverageInContainer();
    player.wait(1);
    cup->pauseFillAction();
    player.wait(3);
    cup->resumeFillAction();
    // With the second before the pause this makes 1.95, just short of full; the next 0.1 goes past
    // two seconds. The three seconds of the pause count for nothing.
    player.wait(0.95);
    EXPECT_EQ(heard, "");
    player.wait(0.1);
    EXPECT_EQ(heard, "full ");
    EXPECT_EQ(level(), 100);
}

TEST_F(Beverage, StopsAtHalfAndGoesOnFromThere) {
    cup->setStopForHalf(true);
    cup->startFillFirstBeverageInContainer();
    player.wait(3);
    // Three seconds would have filled the cup, so 50 shows that it waits. The second start needs
    // just one more second for the other half.
    EXPECT_EQ(level(), 50);
    cup->startFillFirstBeverageInContainer();
    player.wait(1.05);
    EXPECT_EQ(heard, "half full ");
}

TEST_F(Beverage, TwoAreMixedAndThenDrunkWithTheirGarnish) {
    cup->setHasTwoBeverages(true);
    cup->startFillFirstBeverageInContainer();
    player.wait(2);
    const std::string berry = drive::sample("berry_juice.png");
    cup->setBeverage(0, berry, true);
    EXPECT_FALSE(shows(berry)) << "the second must not cover the first before it fades in";
    cup->startFillSecendBeverageInContainer();
    player.wait(2);
    EXPECT_EQ(level(), 100);
    // Half of the full 255: both drinks end half transparent, so that each shows in the mixture.
    EXPECT_NEAR(cup->getFirstBeverageSprite()->opacity(), 127, 1);
    ASSERT_TRUE(shows(berry));
    EXPECT_NEAR(findPicture(berry)->node->opacity(), 127, 1);

    // The tag is what marks the sprite as a garnish, to be removed along with the drink.
    cup->addChild(Sprite::create("zg_pao.png"), 3, BeverageContainerSprite::kFirstGarnishTag);
    cup->startDrinkingAction();
    player.wait(3);
    EXPECT_EQ(heard, "first second empty ");
    EXPECT_FALSE(cup->getFirstBeverageSprite());
    EXPECT_FALSE(cup->childByTag(BeverageContainerSprite::kFirstGarnishTag));
}

TEST_F(Beverage, BubblesRenewThemselvesUntilTheyAreStopped) {
    // A reference, so that both checks below see the bubbles as they are at that time.
    const auto& bubbles = cup->getFirstBeverageSprite()->children();
    cup->startBubbleFloatAction();
    player.wait(20);
    EXPECT_THAT(bubbles, SizeIs(AllOf(Ge(35), Le(70))));
    cup->stopAllBubbleFloatAction();
    player.wait(3);
    EXPECT_THAT(bubbles, IsEmpty());
}

} // namespace
