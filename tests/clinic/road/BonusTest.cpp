// The timed coin bonus.
#include "clinic/road/BonusTimer.h"
#include "clinic/road/VX_BonusLayer.h"
#include "engine/core/Clock.h"
#include "state/CoinService.h"
#include "support/Drawn.h"
#include "support/Play.h"
#include "toolkit/DesignSize.h"

using namespace engine;

namespace {

constexpr std::string_view kGlow = "new/ui/b4.png";
constexpr std::string_view kWaiting = "new/ui/b3.png";

TEST(Bonus, TheRewardDependsOnTheRollAndOnHowManyWereTaken) {
    struct Case {
        int taken, roll, coins;
    };
    // The cases sit on both sides of each limit. With none or two taken, a roll of 50 pays 10 and
    // 51 pays 30; with nine taken, 80 pays 30 and 81 pays 50. With one taken even a roll of 1 pays
    // 50.
    for (const auto [taken, roll, coins] : {Case{0, 50, 10},
                                            {0, 51, 30},
                                            {0, 100, 30},
                                            {1, 1, 50},
                                            {2, 50, 10},
                                            {2, 51, 30},
                                            {9, 80, 30},
                                            {9, 81, 50}})
        EXPECT_EQ(bonus::reward(taken, roll), coins) << taken << " taken, roll " << roll;
}

TEST(Bonus, IsDueAfterAnHourPaysOnceAndThenWaitsADay) {
    Player player;
    player.open("VXBonusMenuItem");
    EXPECT_TRUE(shows(kWaiting) && showsText("01:00:00"));
    // Moves only the wall clock, by the hour shown on the countdown; the item then has up to a
    // second to notice.
    wallclock::advance(3600);
    player.untilShown(kGlow, 1);

    player.tap("new/ui/bonus.png");
    player.wait(1);
    player.tap({80, 144});
    const int paid = CoinService::instance()->getRemainCoins();
    // The roll is left to chance, so either reward for a first bonus will do. The amount is kept
    // to compare with later.
    EXPECT_THAT(paid, testing::AnyOf(10, 30));
    EXPECT_EQ(bonus::getLastTimeCountdown(), 86400);

    // A tap on another box after the first was chosen must not pay again, which the unchanged
    // balance shows once the layer has gone.
    player.tap({160, 144});
    player.wait(2.5);
    EXPECT_TRUE(shows("new/ui/box2.png") && shows("new/ui/box3.png") && shows("new/ui/box4.png"));
    player.wait(2.5);
    EXPECT_FALSE(findNode<VX_BonusLayer>());
    EXPECT_EQ(CoinService::instance()->getRemainCoins(), paid);
    EXPECT_TRUE(shows(kWaiting));
}

TEST(Bonus, AClockSetBackMakesItDueUntilTenAreTaken) {
    Player player;
    player.open("VXBonusMenuItem");
    // A clock that is a minute behind the saved time makes the bonus due at once.
    wallclock::advance(-60);
    player.untilShown(kGlow, 1);

    store().setInt("SANDBOX_CURRENT_BONUS_TIMES", 10);
    // Opened again so that the item is built with the count of ten.
    player.open("VXBonusMenuItem");
    EXPECT_FALSE(shows("new/ui/bonus.png"));
}

class Stall : public testing::TestWithParam<int> {};

/// The stall's sign shows at its place over the boxes, on the shortest and the tallest window.
TEST_P(Stall, ShowsAtItsPlace) {
    Player player(withPixels(kFrameSizes[GetParam()]));
    player.open("VX_BonusLayer");
    player.wait(1);
    Node* stall = findPicture("new/ui/sbox.png")->node.get();
    // The place is a fraction of the design size, halfway across and 0.76 of the way up, turned
    // from the parent's space into the world's before the two are compared.
    EXPECT_NEAR(distance(stall->worldBox().center(), stall->parent()->toWorld(kSizeDevice.at(0.5, 0.76))), 0,
                0.01);
    EXPECT_TRUE(way::showsAtItsPlace(player, stall, 2, 20));
}
INSTANTIATE_TEST_SUITE_P(Bonus, Stall, testing::Values(0, 2));

} // namespace
