#include "clinic/older/MapRooms.h"
#include "engine/scene/PictureCache.h"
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

/// Where the sign for the room at `index` should stand: its place on the map, found from the newest open
/// room's button.
engine::Point signPlace(int index) {
    const engine::Size tile = engine::pictures().sizeOf("map/map_4.jpg");
    const auto onMap = [tile](engine::Point fraction) {
        return engine::Point{fraction.x * tile.width, fraction.y * tile.height};
    };
    const engine::Point newest = findPicture("map/ui_gk_" + std::to_string(2 * index) + ".png")->box.center();
    return newest - onMap(kMapRooms[index - 1].button) + onMap(kMapRooms[index].sign);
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
        // The tip of its tail, a quarter of the way along its foot, stands at the room's place as it pulses.
        const engine::Rect sign = findPicture("map/map_tsk.png")->box;
        const engine::Point place = signPlace(room - 1);
        EXPECT_NEAR(sign.x + 0.25f * sign.width, place.x, 0.5) << room;
        EXPECT_NEAR(sign.y, place.y, 0.5) << room;
        EXPECT_LT(sign.top(), 440) << "under the title bar at room " << room;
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

// The buy button asks both prices, a diamond price of 0 included, in one row whose pieces do not touch. The
// hand points at the sign from the left for an even room and from the right for an odd one, and taps
// sideways.
TEST(OlderMap, TheSignAsksBothPricesAndTheHandPointsFromTheSide) {
    Player player;
    const struct {
        int openRooms;
        std::string_view diamonds, coins;
    } cases[] = {{1, "0", "100"}, {2, "20", "600"}};
    for (const auto& [openRooms, diamonds, coins] : cases) {
        openMap(player, openRooms, 20000, 500);
        const engine::Rect button = findPicture(kBuy)->box;
        const auto boxOf = [](std::string_view picture, std::string_view text) {
            for (const Shown& shown : drive::shown())
                if ((!picture.empty() && shown.picture == picture) || (!text.empty() && shown.text == text))
                    return shown.box;
            ADD_FAILURE() << picture << text;
            return engine::Rect{};
        };
        const engine::Rect row[] = {boxOf("map/ui_zsd.png", ""), boxOf("", diamonds),
                                    boxOf("new/ui/ui_jbd.png", ""), boxOf("", coins)};
        for (int piece = 0; piece < 4; ++piece) {
            EXPECT_TRUE(button.contains(row[piece].center())) << openRooms << " " << piece;
            if (piece > 0) {
                EXPECT_LT(row[piece - 1].right(), row[piece].x) << openRooms << " " << piece;
            }
        }

        const engine::Rect sign = findPicture("map/map_tsk.png")->box;
        const Shown hand = *findPicture(kHand);
        const bool fromTheLeft = openRooms % 2 == 0;
        EXPECT_EQ(hand.node->rotation(), fromTheLeft ? 0 : 180) << openRooms;
        EXPECT_EQ(hand.box.center().x < sign.x, fromTheLeft) << openRooms;
        float left = hand.box.x, right = hand.box.x;
        for (int step = 0; step < 12; ++step) {
            player.wait(0.05);
            const engine::Rect moved = findPicture(kHand)->box;
            EXPECT_EQ(moved.y, hand.box.y) << openRooms;
            left = std::min(left, moved.x);
            right = std::max(right, moved.x);
        }
        EXPECT_NEAR(right - left, 0.7 * hand.box.height, 2) << openRooms;
    }
}

// The button offers the next room as soon as it is pressed. A press while the sign shrinks is refused; one as
// it grows again at the next room buys that room too, and one celebration follows the last purchase.
TEST(OlderMap, TheButtonMovesOnToTheNextRoomAtOnce) {
    Player player;
    openMap(player, 1, 700, 20);
    const Target buy = *findPicture(kBuy);
    player.tap(buy);
    player.tap(buy);
    EXPECT_EQ(hall().getMaxLevel(), 2);
    player.wait(0.75);
    player.tap(kBuy);
    EXPECT_EQ(hall().getMaxLevel(), 3);
    EXPECT_EQ(purse().getRemainCoins(), 0);
    player.wait(1.2);
    EXPECT_TRUE(isScene("VQ_MapScene"));
    player.until("UnlockNewScene", 0.6);
    player.back();
    player.until("VQ_MapScene", 0.1);
    EXPECT_TRUE(shows("map/ui_gk_4.png"));
    EXPECT_TRUE(shows("map/ui_gk_6.png"));
    player.wait(2);
    EXPECT_TRUE(isScene("VQ_MapScene"));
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
