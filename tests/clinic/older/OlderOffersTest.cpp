/*
 * Plays the level-up, tool, account, coin shop and daily bonus screens through a simulated Player
 * and checks what they show and pay. A test opens a screen by its name, some with a number, lets
 * time pass with wait, taps pictures by file name, and then looks at the pictures and texts on
 * screen. Coins are read from CoinService, so a figure that is still counting can be told from
 * what was really paid. Video results come from player.video, and player.host() sets the host's
 * answers and counts its calls. Tests that measure the drawing itself make their Player with
 * withPixels().
 */
#include "clinic/older/DailyBonusNode.h"
#include "engine/scene/PictureCache.h"
#include "state/CoinService.h"
#include "state/Saved.h"
#include "support/Drawn.h"
#include "support/Play.h"

namespace {

int coins() {
    return CoinService::instance()->getRemainCoins();
}

TEST(LevelUpPopLayer, ShowsTheLevelsPictureAndNoneBeyondTheList) {
    Player player;
    player.open("LevelUpPopLayer", 2);
    player.wait(1);
    EXPECT_TRUE(showsText("2") && showsText("3") && showsText("120"));
    EXPECT_TRUE(shows("new/ui/ui_dt_tb_5.png"));

    // Levels 0 and 5 lie just outside the list on either side. The empty result also proves that
    // the picture of level 2 went away with its layer.
    for (const int level : {0, 5}) {
        player.open("LevelUpPopLayer", level);
        player.wait(1);
        EXPECT_TRUE(shownStartingWith("new/ui/ui_dt_tb_").empty());
    }
}

/// Both words of the level strip show in the middle of their places, before each level's digit.
TEST(LevelUpPopLayer, TheLevelWordsShowAtTheirPlaces) {
    Player player(withPixels());
    player.open("LevelUpPopLayer", 2);
    player.wait(1);
    const auto words = shownStartingWith("new/ui/ui_sjdjjm_lv.png");
    ASSERT_EQ(words.size(), 2u);
    for (const Shown& word : words)
        EXPECT_TRUE(way::showsAtItsPlace(player, word.node.get(), 1, 3)) << "at x " << word.box.x;
}

TEST(UnlockToolLayer, ShowsThePriceRightOfTheCoinAndCloses) {
    Player player;
    player.open("UnlockToolLayer");
    player.wait(1);
    const auto all = shown();
    const auto price = std::ranges::find(all, "20", &Shown::text);
    // Without this stop a missing label would leave price at the end of the list, and the next
    // line would read through it.
    ASSERT_NE(price, all.end());
    EXPECT_GT(price->box.center().x, findPicture("new/ui/ui_jbd.png")->box.center().x);
    constexpr std::string_view kTool = "new/nys/nys_zsq.png";
    EXPECT_FLOAT_EQ(findPicture(kTool)->box.width, engine::pictures().sizeOf(kTool).width * 0.6f);
    player.tap("new/ui/ui_gb_3.png");
    player.wait(1);
    EXPECT_FALSE(showsText("20"));
}

TEST(AccountLayer, RevealsTheTotalAndPaysForTheUsedToolsOnce) {
    constexpr std::string_view kFinish = "new/ui/ui_tcjm_done_1.png";
    Player player;
    player.open("AccountLayer", 5);
    // With all five tools used the layer shows the praise. The second opening, with three, must
    // not show its counterpart ui_tcwz_1.png.
    player.untilShown("new/ui/ui_tcwz_2.png", 1);

    player.open("AccountLayer", 3);
    player.wait(1);
    const int before = coins();
    EXPECT_FALSE(showsText("60") || shows(kFinish));
    // Found once, before the tap, so that the second press below is aimed at the same target while
    // the button shrinks.
    const Target skip = *findPicture("new/ui/ui_tcjm_skip_1.png");
    player.tap(skip);
    // As it shrinks away it takes no second press.
    player.step(3);
    // Press and release are separate here because the pressed picture, ui_tcjm_skip_2.png, could
    // only be seen between them.
    player.down(skip);
    EXPECT_FALSE(shows("new/ui/ui_tcjm_skip_2.png"));
    player.up();
    player.wait(2);
    EXPECT_TRUE(showsText("60"));
    EXPECT_FALSE(shows("new/ui/ui_tcwz_1.png"));
    // The total of 60, three tools at 20 coins each, is on screen by now, yet the balance has not
    // moved: only the finish button pays.
    EXPECT_EQ(coins(), before);

    // Two taps with no wait between them must pay once, so the balance grows by 60 and not by 120.
    player.tap(kFinish);
    player.tap(kFinish);
    EXPECT_EQ(coins(), before + 60);
}

/// What the account writes and its rule show in the middle of their places: the praise once every tool was
/// used, the total's word, and the rule between the total and the finish button.
TEST(AccountLayer, ItsWordsAndItsRuleShowAtTheirPlaces) {
    Player player(withPixels());
    player.open("AccountLayer", 5);
    player.wait(1);
    const auto expectAtPlace = [&](std::string_view words) {
        EXPECT_TRUE(way::showsAtItsPlace(player, findPicture(words)->node.get(), 2, 7)) << words;
    };
    expectAtPlace("new/ui/ui_tcwz_2.png");
    // The praise is looked at before this tap. The total's word and the rule are looked at after
    // it, once 2 seconds have let them come in.
    player.tap("new/ui/ui_tcjm_done_1.png");
    player.wait(2);
    expectAtPlace("new/ui/ui_jsjm_ye.png");
    expectAtPlace("new/ui/ui_jsjm_fgx.png");
}

/// The rows, with their coins shown, stand inside the frame with as much paper above them as beside them.
class AccountFrame : public testing::TestWithParam<int> {};

TEST_P(AccountFrame, HoldsEveryRowWithPaperAroundIt) {
    const engine::Size size = kFrameSizes[GetParam()];
    Player player(withPixels(size));
    player.open("AccountLayer", 5);
    player.untilShown("new/ui/ui_tcjm_done_1.png", 1);
    player.tap("new/ui/ui_tcjm_done_1.png");
    player.wait(2);
    constexpr float kMargin = 16;
    const engine::Rect frame =
        way::drawnBox(player, findPicture("new/ui/ui_bjbd.png")->node.get(), way::Children::Left);
    const auto rows = shownStartingWith("new/ui/ui_jsjm_dkx.png");
    // The loop below would pass without checking anything if no row were found, so the count comes
    // first.
    ASSERT_EQ(rows.size(), 5);
    for (const Shown& row : rows) {
        const engine::Rect drawn = way::drawnBox(player, row.node.get());
        // Heights grow upwards, so the frame's top minus the row's top is the paper above the row.
        // The paper on the right is taken the same way from the right edges.
        EXPECT_GE(frame.top() - drawn.top(), kMargin) << "row at y " << row.box.y;
        EXPECT_GE(drawn.x - frame.x, kMargin) << "row at x " << row.box.x;
        EXPECT_GE(frame.right() - drawn.right(), kMargin) << "row at x " << row.box.x;
    }
}
// The values are indices into kFrameSizes: 0 is the shortest window and 2 the tallest.
INSTANTIATE_TEST_SUITE_P(TheOlderSettlement, AccountFrame, testing::Values(0, 2));

TEST(CoinShop, AVideoCountsUpAtTwentyCoinsASecond) {
    Player player;
    player.host().answer("isRewardedVideoReady", true);
    player.open("BuyCoinsScene");
    // Of the offers' buttons the first is the video and the last leads to the mini games, so this
    // test relies on the order in which they are shown.
    player.tap(shownStartingWith("new/ui/hall_an_1").front());
    EXPECT_EQ(player.host().countOf("showRewardedVideo"), 1);
    player.video(1);
    player.wait(2.4);
    // The balance has the whole reward at once; only the figure on screen takes time to follow.
    EXPECT_EQ(coins(), 50);
    // At 20 coins a second, 2.4 seconds would give 48 at most. The figure starts a moment late and
    // stands at 45 or 46. All 50 take 2.5 seconds, so the further 0.3 seconds below let it finish.
    EXPECT_TRUE(showsText("45") || showsText("46"));
    player.wait(0.3);
    player.tap("extensions/commonui/ui_ok_1.png");
    player.wait(1);
    EXPECT_TRUE(showsText("50"));

    // The lesser reward shows only once the shop comes back.
    player.video(2);
    player.wait(1);
    EXPECT_TRUE(showsText("50"));
    player.tap(shownStartingWith("new/ui/hall_an_1").back());
    player.until("MiniGameMainPage", 1);
    // The mini game page lies over the shop, so popping it brings the same shop back, and its
    // figure now takes in the 10 coins of the second video.
    engine::director().popScene();
    player.until("BuyCoinsScene", 1);
    EXPECT_TRUE(showsText("60"));
}

// Each offer's title has a small coin just to its right.
TEST(CoinShop, EachOfferShowsACoinBesideItsTitle) {
    constexpr std::string_view kCoin = "new/ui/ui_jbd.png";
    Player player;
    player.open("BuyCoinsScene");
    player.wait(1);
    const auto coinsShown = shownStartingWith(kCoin);
    for (const std::string_view title : {"Bonus: 2", "Earn more coins."}) {
        const auto all = shown();
        const auto label = std::ranges::find(all, title, &Shown::text);
        ASSERT_NE(label, all.end()) << title;
        // Several coins with this picture are on screen. The one nearest in height to the title is
        // taken as its own.
        const Shown& coin = std::ranges::min(coinsShown, {}, [&](const Shown& candidate) {
            return std::abs(candidate.box.center().y - label->box.center().y);
        });
        // The coin's left edge stands 2 points beyond the title's right edge.
        EXPECT_NEAR(coin.box.x, label->box.right() + 2, 0.5f) << title;
        EXPECT_FLOAT_EQ(coin.box.width, 0.8f * engine::pictures().sizeOf(kCoin).width) << title;
    }
}

TEST(CoinShop, WarnsWithoutAVideoAndClosesOnce) {
    Player player;
    // An ad height is given so that there would be room for a strip; its absence below is then the
    // shop's own choice. Nothing is answered about a ready video, which is what brings up the
    // warning.
    player.host().answer("getAdHeight", 100.f);
    player.open("BuyCoinsScene");
    player.tap(shownStartingWith("new/ui/hall_an_1").front());
    player.wait(1);
    EXPECT_TRUE(shows("new/ui/ui_tkwz_2.png"));
    player.tap("new/ui/ui_ok_1.png");
    player.wait(1);
    // The ad strip stays off, also once the shop comes back from the mini games.
    player.tap(shownStartingWith("new/ui/hall_an_1").back());
    player.until("MiniGameMainPage", 1);
    engine::director().popScene();
    player.until("BuyCoinsScene", 1);
    player.wait(0.5);
    EXPECT_FALSE(shows("ui/ui_ad.png"));

    player.tap("new/ui/ui_smjm_gb.png");
    // The shop is still the running scene 0.4 seconds after the tap and is gone by 0.7, so closing
    // takes its time and happens within these bounds.
    player.wait(0.4);
    EXPECT_TRUE(isScene("BuyCoinsScene"));
    player.wait(0.3);
    EXPECT_FALSE(isScene("BuyCoinsScene"));
}

constexpr std::string_view kGetIt = "extensions/adModule/dailyBonus/ui_getit.png";
constexpr std::string_view kBadge = "extensions/commonui/map_szq.png";

// Opening the node uses up the day's offer, so a second call on the same saved day returns false.
// Each call changes the state that the next one sees.
bool offersTheBox(Player& player) {
    player.open("DailyBonusNode");
    player.wait(1.5);
    return shows(kGetIt);
}

TEST(DailyBonus, TheBoxComesOnceADayAndABadgeOnlyAfterIt) {
    Player player;
    player.open("VQ_SelectBaby");
    using Bonus = vx::DailyBonusNode;
    // No box has been offered yet, so asking for a badge must add no node at all.
    Bonus::CreatDailyBonusBox(engine::director().runningScene(), Bonus::BonusType::Badge);
    EXPECT_FALSE(findNode<Bonus>());

    EXPECT_TRUE(offersTheBox(player));
    EXPECT_FALSE(offersTheBox(player));
    EXPECT_FALSE(findNode<Bonus>());
    // A different saved day makes the box due again, and the collected flag set next must not hold
    // it back.
    Saved<std::string>{"lastRewardedDay"}.set("DailyBonusAt1");
    Saved<bool>{"isGetDailyBonus"}.set(true);
    EXPECT_TRUE(offersTheBox(player));
}

TEST(DailyBonus, TheBadgeStaysUntilItsOwnVideoWasWatched) {
    const Saved<bool> collected{"isGetDailyBonus"};
    Player player;
    ASSERT_TRUE(offersTheBox(player));
    player.tap(kGetIt);
    player.wait(1);
    player.tap("dialog/yes");
    player.wait(1);
    EXPECT_FALSE(shows(kGetIt));

    // This video was not started from the bonus, as the host has no video ready yet. Its reward is
    // shown and confirmed, but it must leave the bonus uncollected.
    player.video(1);
    player.wait(1);
    player.tap("extensions/commonui/ui_ok_1.png");
    player.wait(1);
    EXPECT_FALSE(collected.get());

    // From here a video is ready, so going through the badge to the box starts the bonus's own
    // video, and that one sets the flag and removes the badge.
    player.host().answer("isRewardedVideoReady", true);
    player.tap(kBadge);
    player.wait(1);
    player.tap(kGetIt);
    player.wait(1);
    player.video(1);
    player.wait(1);
    EXPECT_TRUE(collected.get());
    EXPECT_FALSE(shows(kBadge));
}

} // namespace
