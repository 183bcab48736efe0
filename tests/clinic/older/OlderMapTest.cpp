#include "clinic/older/MapRooms.h"
#include "engine/scene/PictureCache.h"
#include "state/CoinService.h"
#include "state/HallService.h"
#include "support/Drawn.h"
#include "support/Play.h"

#include <cmath>
#include <fmt/core.h>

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
        // The tip of its tail stands at the room's place as it pulses, a quarter of the way along its foot
        // from the side of the path that the room's bubble is on: the right for the rooms left of the path.
        const engine::Rect sign = findPicture("map/map_tsk.png")->box;
        const engine::Point place = signPlace(room - 1);
        const float tailTip = (room - 1) % 2 == 1 ? 0.75f : 0.25f;
        EXPECT_NEAR(sign.x + tailTip * sign.width, place.x, 0.5) << room;
        EXPECT_NEAR(sign.y, place.y, 0.5) << room;
        EXPECT_LT(sign.top(), 440) << "under the title bar at room " << room;
        EXPECT_TRUE(shows("map/ui_gk_" + std::to_string(2 * room - 2) + ".png"));
        // The sign stands in place of the room's bubble until the room is bought.
        const std::string bubble = fmt::format("map/map_qp_{}.png", room);
        EXPECT_FALSE(shows(bubble));
        const Target buy = *findPicture(kBuy);
        player.tap(buy);
        player.tap(buy);
        player.wait(room == 6 ? 0.4 : 1.1);
        EXPECT_TRUE(isScene("VQ_MapScene"));
        player.until("UnlockNewScene", 0.7);
        EXPECT_TRUE(shows("new/ui/ui_js_logo" + std::to_string(room) + ".png"));
        // The turning rays reach just to the window's corners.
        const engine::Size window = engine::director().windowSize();
        const auto rays = shownStartingWith("new/ui/ui_js_bg1.png");
        ASSERT_EQ(rays.size(), 4u);
        for (const Shown& ray : rays)
            EXPECT_NEAR(ray.node->scale() * engine::pictures().sizeOf("new/ui/ui_js_bg1.png").width,
                        std::hypot(window.width, window.height) / 2, 0.5);
        EXPECT_EQ(hall().getMaxLevel(), room);
        EXPECT_EQ(purse().getRemainCoins(), 20000);
        EXPECT_EQ(purse().getRemainDiamonds(), 500);

        player.back();
        player.until("VQ_MapScene", 0.1);
        EXPECT_TRUE(shows("map/ui_gk_" + std::to_string(2 * room) + ".png"));
        // It comes up from a dot and pulses at its full size.
        ASSERT_TRUE(shows(bubble)) << room;
        EXPECT_GT(findPicture(bubble)->box.width, 0.95f * engine::pictures().sizeOf(bubble).width) << room;
    }
    player.wait(2);
    EXPECT_FALSE(shows(kBuy));
    EXPECT_FALSE(shows(kHand));
}

// The buy button asks both prices, a diamond price of 0 included, in one row whose pieces do not touch. The
// hand points up at the sign and taps.
TEST(OlderMap, TheSignAsksBothPricesAndTheHandPointsUpAtIt) {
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

        // From below the part of the sign away from its tail, it points up and taps up at the sign.
        const engine::Rect sign = findPicture("map/map_tsk.png")->box;
        const Shown hand = *findPicture(kHand);
        EXPECT_EQ(hand.node->rotation(), -90) << openRooms;
        EXPECT_TRUE(sign.x < hand.box.x && hand.box.right() < sign.right()) << openRooms;
        const float tailSide = openRooms % 2 == 1 ? sign.right() : sign.x;
        EXPECT_GT(std::abs(hand.box.center().x - tailSide), sign.width / 2) << openRooms;
        float low = hand.box.y, high = hand.box.y;
        for (int step = 0; step < 12; ++step) {
            player.wait(0.05);
            const engine::Rect moved = findPicture(kHand)->box;
            EXPECT_EQ(moved.x, hand.box.x) << openRooms;
            low = std::min(low, moved.y);
            high = std::max(high, moved.y);
        }
        EXPECT_NEAR(high - low, 8, 1) << openRooms;
        EXPECT_NEAR(high + hand.box.height, findPicture("map/map_tsk.png")->box.y, 1) << openRooms;
    }
}

/// The name of the room for sale, its icon and its word, shows in the middle of its place on the sign, on
/// either side of the path.
TEST(OlderMap, TheRoomsNameShowsAtItsPlaceOnTheSign) {
    Player player(withPixels());
    for (int openRooms = 1; openRooms <= 5; ++openRooms) {
        openMap(player, openRooms, 0, 0);
        const auto names = shownStartingWith("map/map_wz_");
        ASSERT_EQ(names.size(), 1) << openRooms;
        engine::Node* name = names.front().node.get();
        for (engine::Node* holder = name; holder; holder = holder->parent())
            holder->stopAllActions();
        const way::Fill fill = way::fillOf(player, name);
        EXPECT_LT(fill.offset.length(), 1.5) << names.front().picture;
        EXPECT_LT(fill.margin.width, 10) << names.front().picture;
    }
}

// For every room that can be bought next, on the shortest and the tallest window, the sign stays whole in the
// window and covers no room's button or bubble at any point of its pulse, and the hand covers no button and
// not the sign. Below the sign the hand may reach into the empty corner of a bubble's box, clear of its
// round.
TEST(OlderMap, TheSignAndTheHandCoverNoRoom) {
    for (const engine::Size frame : {kFrameSizes[0], kFrameSizes[2]}) {
        Player player({.frameSize = frame});
        for (int openRooms = 1; openRooms <= 5; ++openRooms) {
            openMap(player, openRooms, 20000, 500);
            player.wait(2);
            for (int step = 0; step < 12; ++step) {
                player.wait(0.1);
                const Shown sign = *findPicture("map/map_tsk.png");
                const Shown hand = *findPicture(kHand);
                const auto covers = [](const Shown& over, const Shown& under) {
                    const engine::Rect both = over.box.intersection(under.box);
                    return both.width > 0 && both.height > 0;
                };
                const std::string at =
                    fmt::format("{}x{}, room {}, step {}", frame.width, frame.height, openRooms + 1, step);
                EXPECT_NEAR(sign.visiblePart.width * sign.visiblePart.height,
                            sign.box.width * sign.box.height, 1)
                    << at;
                EXPECT_FALSE(covers(hand, sign)) << at;
                for (const Shown& room : shownStartingWith("map/ui_gk_")) {
                    EXPECT_FALSE(covers(sign, room)) << at << " " << room.picture;
                    EXPECT_FALSE(covers(hand, room)) << at << " " << room.picture;
                }
                for (const Shown& bubble : shownStartingWith("map/map_ydk_1.png"))
                    EXPECT_FALSE(covers(sign, bubble)) << at;
            }
        }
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

        // Nor does a second finger's tap while the first drags the map.
        const engine::Point mark = Target("map/ui_gk_2.png").locate();
        player.down(mark);
        player.move(mark + engine::Point{0, 40});
        player.useFinger(1);
        player.tap(secondRoom);
        player.useFinger(0);
        player.up();
        player.wait(2);
        ASSERT_TRUE(isScene("VQ_MapScene")) << secondRoom;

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
