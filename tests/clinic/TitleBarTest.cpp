/*
 * Plays the coin and diamond bars as a finger would: a test opens a scene, taps where a button is
 * drawn, waits for the pop-up to settle and then reads the wallet and the pictures on screen.
 * Which pop-up is open is told by the picture names below. TitleBar and TitleBarLayer both hold a
 * BalanceBar, so the exchange tests run the same steps on each. The wallet is the CoinService
 * singleton that the bars also draw from.
 */
#include "clinic/bars/TitleBar.h"
#include "clinic/bars/TitleBarLayer.h"
#include "engine/io/SaveFolder.h"
#include "state/CoinService.h"
#include "support/Play.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::string_view kOffer = "new/ui/ui_un_9.png";
constexpr std::string_view kShortOfDiamonds = "new/ui/ui_jbuz_9.png";
constexpr std::string_view kWarningOK = "new/ui/ui_jbbzjm_ok_1.png";
constexpr std::string_view kToMiniGames = "new/ui/ui_gmjm_1.png";

class Bars : public testing::Test {
protected:
    /// Opens the exchange with these diamonds and no coins, and finds an offer's button.
    Point openOffer(int row, int diamonds) {
        wallet.setDiamonds(diamonds);
        wallet.setCoins(0);
        player.tap(findNode<BalanceBar>()->getAddCoinButton()->worldPosition());
        player.wait(0.6);
        // at() throws if the exchange didn't open or has too few offers, instead of reading past
        // the end.
        return shownStartingWith(kOffer).at(row).box.center();
    }
    void tapAndSettle(const Target& target) {
        player.tap(target);
        player.wait(0.6);
    }

    // Declared before wallet, so that the Player is set up by the time CoinService::instance() is
    // first called here.
    Player player;
    CoinService& wallet = *CoinService::instance();
};

TEST_F(Bars, ExchangesSucceedAtTheirPriceAndWarnOneBelow) {
    constexpr std::pair<int, int> kPrices[] = {{20, 200}, {100, 1100}, {200, 2400}};
    for (const auto bar : {"TitleBar", "TitleBarLayer"}) {
        player.open(bar);
        int row = 0;
        for (const auto& [diamonds, coins] : kPrices) {
            SCOPED_TRACE(testing::Message() << bar << " " << diamonds);
            // The argument is worked out first: the exchange is open and settled before the tap,
            // with exactly the price in the wallet.
            tapAndSettle(openOffer(row, diamonds));
            EXPECT_EQ(wallet.getRemainDiamonds(), 0);
            EXPECT_TRUE(showsText(std::to_string(coins)));
            EXPECT_FALSE(shows(kOffer));

            // One diamond short, such as 19 for the offer of 20, must cost nothing. row++ hands
            // over the old row, so both openings use the same offer and the next price gets the
            // next one.
            tapAndSettle(openOffer(row++, diamonds - 1));
            EXPECT_EQ(wallet.getRemainDiamonds(), diamonds - 1);
            EXPECT_EQ(wallet.getRemainCoins(), 0);
            EXPECT_TRUE(shows(kShortOfDiamonds));
            tapAndSettle(kWarningOK);
            EXPECT_TRUE(shows(kToMiniGames));
            // The diamond pop-up has to go, or the next openOffer would tap the plus button
            // beneath it.
            tapAndSettle("new/ui/ui_gb_1.png");
        }
    }
}

TEST_F(Bars, ClosingAPopUpClicksOnceAndEvenWithNoneOpen) {
    const auto clicks = [&] { return std::ranges::count(player.takeSounds(), "sound/main_button.mp3"); };
    for (const auto bar : {"TitleBar", "TitleBarLayer"}) {
        player.open(bar);
        // takeSounds also empties the record, so the clicks counted below come from the closing
        // alone and not from opening the scene.
        player.takeSounds();
        findNode<BalanceBar>()->buyPopLayerClose();
        EXPECT_EQ(clicks(), 1) << bar;
        openOffer(0, 0);
        player.takeSounds();
        tapAndSettle("new/ui/ui_gb_1.png");
        EXPECT_EQ(clicks(), 1) << bar;
        EXPECT_FALSE(shows(kOffer));
    }
}

TEST_F(Bars, ADoubleTapExchangesOnceAndBothBalancesAreSavedTogether) {
    player.open("TitleBar");
    const Point offer = openOffer(1, 300);
    player.tap(offer);
    // The save is read back from its folder right after the tap, without a wait, so one balance
    // written later than the other would show here: 300 - 100 = 200 diamonds, and 1100 coins.
    const Store saved(saveFolder());
    EXPECT_EQ(saved.getInt("PROJECT_GAME_DIAMOND"), 200);
    EXPECT_EQ(saved.getInt("RemainCoins"), 1100);

    // A second exchange would leave 100 diamonds.
    tapAndSettle(offer);
    EXPECT_EQ(wallet.getRemainDiamonds(), 200);
}

TEST_F(Bars, TheMapBarsCoinWarningLeadsToTheExchange) {
    player.open("TitleBarLayer");
    findNode<TitleBarLayer>()->showWarning(false);
    player.wait(0.6);
    EXPECT_TRUE(shows("new/ui/ui_jbbzz.png"));
    tapAndSettle(kWarningOK);
    EXPECT_TRUE(shows(kOffer));
}

TEST_F(Bars, TheDiamondPopUpWaitsUnderTheMiniGames) {
    player.open("TitleBar");
    tapAndSettle(findNode<BalanceBar>()->getAddDiamondButton()->worldPosition());
    player.tap(kToMiniGames);
    player.until("MiniGameMainPage");
    // Paid in while another scene lies on top, so the pop-up has to catch up with the wallet when
    // it is shown again.
    wallet.addDiamonds(7);
    director().popScene();
    player.wait(0.2);
    EXPECT_TRUE(showsText("7"));

    tapAndSettle("new/ui/ui_gb_1.png");
    player.tap("ui/ui_game_1.png");
    player.until("MiniGameMainPage");
}

TEST_F(Bars, NextAndSkipTakeTurnsAndADoubleTapPressesOnce) {
    player.open("TitleBar");
    auto* bar = findNode<TitleBar>();
    int steps = 0;
    bar->getRightButton()->onTap({bar, [&] {
                                      ++steps;
                                      bar->showSkipButtonAnimated();
                                  }});
    for (const int round : {1, 2}) {
        bar->showRightButtonAnimated();
        player.wait(0.5);
        bar->showRightButtonAnimated(); // A room may ask again before the arrow has come.
        player.wait(0.8);
        EXPECT_FALSE(shows("new/ui/ui_skip_1.png"));
        EXPECT_TRUE(shows("new/ui/ui_sjdjjm_jt.png"));

        // Kept from before the first tap, so that the second lands on the same spot even if the
        // button has begun to leave.
        const Point next = bar->getRightButton()->worldPosition();
        player.tap(next);
        player.tap(next);
        player.wait(1.1);
        EXPECT_EQ(steps, round);
        EXPECT_TRUE(shows("new/ui/ui_skip_1.png"));
        EXPECT_FALSE(shows("new/ui/ui_next_1.png"));
    }
}

TEST_F(Bars, AnAnimatedRefreshCountsUpToTheBalance) {
    player.open("TitleBarLayer");
    player.wait(0.2);
    wallet.setCoins(20);
    findNode<BalanceBar>()->reloadCoins(true);
    // A number that jumped straight to 20 would fail here, since 10 is only seen on the way up.
    EXPECT_TRUE(player.waitFor([] { return showsText("10"); }, 1));
    player.wait(1);
    EXPECT_TRUE(showsText("20"));
}

TEST_F(Bars, ALongBalanceIsDrawnSmallerBetweenTheIconAndThePlus) {
    // The last balance has ten digits and is close to the largest 32-bit int, 2,147,483,647.
    for (const int balance : {12345, 1234567, 2000000000}) {
        wallet.setCoins(balance);
        player.open("TitleBar");
        player.wait(0.2);
        const std::vector<Shown> all = shown();
        const auto number = std::ranges::find(all, std::to_string(balance), &Shown::text);
        // Must stop the test, as the iterator is dereferenced below.
        ASSERT_NE(number, all.end()) << balance;
        EXPECT_GE(number->box.x, findPicture("new/ui/ui_jbd.png")->box.right()) << balance;
        EXPECT_LE(number->box.right(), findNode<BalanceBar>()->getAddCoinButton()->worldPosition().x)
            << balance;
    }
}

TEST_F(Bars, TheBadgeOffersAVideoAndDropsAgainWhenItHasPaid) {
    const auto badges = [] { return shownStartingWith("extensions/adModule/dropCoin/ui_jbt_"); };
    player.host().answer("isRewardedVideoReady", true);
    player.open("DropDiamondNode");
    // The badge drops between 2.9 and 2.9 + 1.5 = 4.4 seconds after the opening.
    player.wait(2.9);
    EXPECT_TRUE(badges().empty());
    player.wait(1.5);
    tapAndSettle(badges().at(0));
    tapAndSettle("extensions/commonui/ui_ok_1.png");
    EXPECT_EQ(player.host().countOf("showRewardedVideo"), 1);

    player.video(1);
    player.wait(0.2);
    EXPECT_TRUE(badges().empty());
    player.wait(4.5);
    EXPECT_FALSE(badges().empty());
}

} // namespace
