#include "state/CoinService.h"
#include "state/HallService.h"
#include "support/Play.h"

namespace {

constexpr std::string_view kBuy = "map/map_unlock_1.png";
constexpr std::string_view kHand = "new/ui/ui_jtt.png";

CoinService& purse() {
    return *CoinService::instance();
}

HallService& hall() {
    return *HallService::instance();
}

void openMap(Player& player, int openRooms, int coins, int diamonds) {
    player.launch();
    purse().setCoins(coins);
    purse().setDiamonds(diamonds);
    player.open("VQ_MapScene", openRooms);
    player.wait(2);
}

TEST(OlderMap, EveryRoomCanBeBoughtOnceAtItsPrice) {
    Player player;
    const std::pair<int, int> prices[] = {{100, 0}, {600, 20}, {1500, 60}, {3200, 120}, {6000, 200}};
    int room = 1;
    for (const auto& [coins, diamonds] : prices) {
        openMap(player, room++, 20000 + coins, 500 + diamonds);
        ASSERT_TRUE(shows(kHand)) << room;
        EXPECT_LT(findPicture("map/map_tsk.png")->box.top(), 440) << "under the title bar at room " << room;
        EXPECT_TRUE(shows("map/ui_gk_" + std::to_string(2 * room - 2) + ".png"));
        const Target buy = *findPicture(kBuy);
        player.tap(buy);
        player.tap(buy);
        player.wait(room == 6 ? 0.4 : 1.1);
        EXPECT_TRUE(isScene("VQ_MapScene"));
        player.until("UnlockNewScene", 0.7);
        EXPECT_TRUE(shows("new/ui/ui_js_logo" + std::to_string(room) + ".png"));
        EXPECT_EQ(hall().getMaxLevel(), room);
        EXPECT_EQ(purse().getRemainCoins(), 20000);
        EXPECT_EQ(purse().getRemainDiamonds(), 500);

        player.back();
        player.until("VQ_MapScene", 0.1);
        EXPECT_TRUE(shows("map/ui_gk_" + std::to_string(2 * room) + ".png"));
    }
    player.wait(2);
    EXPECT_FALSE(shows(kBuy));
    EXPECT_FALSE(shows(kHand));
}

TEST(OlderMap, WarnsOfWhatIsShortAndSpendsNothing) {
    Player player;
    const struct {
        int coins, diamonds;
        std::string_view warning;
    } cases[] = {{599, 19, "new/ui/ui_jbbzz.png"}, {600, 19, "new/ui/ui_jbuz_9.png"}};
    for (const auto& [coins, diamonds, warning] : cases) {
        openMap(player, 2, coins, diamonds);
        EXPECT_EQ(shows(kHand), coins == 600);
        player.tap(kBuy);
        player.untilShown(warning, 1);
        EXPECT_EQ(hall().getMaxLevel(), 2);
        EXPECT_EQ(purse().getRemainCoins(), coins);
        EXPECT_EQ(purse().getRemainDiamonds(), diamonds);
    }
}

TEST(OlderMap, OnlyATapOnAnOpenRoomOrItsBubbleLeadsToTheHall) {
    Player player;
    for (const std::string_view secondRoom : {"map/ui_gk_4.png", "map/map_qp_2.png"}) {
        openMap(player, 3, 0, 0);
        player.tap("map/ui_gk_11.png");
        const engine::Point start = Target(secondRoom).locate();
        player.drag(start, start + engine::Point{0, 40});
        player.wait(2);
        ASSERT_TRUE(isScene("VQ_MapScene"));

        player.tap(secondRoom);
        player.until("VQ_HallScene", 1);
        EXPECT_EQ(hall().getCurrentLevel(), 2);
    }
}

TEST(OlderMap, ALevelFromTheLiveRoadOpensEveryRoom) {
    Player player;
    openMap(player, 7, 0, 0);
    EXPECT_TRUE(shows("map/ui_gk_12.png"));
    EXPECT_FALSE(shows(kBuy));
    EXPECT_EQ(hall().getMaxLevel(), 7);
}

} // namespace
