// The feeding room and the dress-up room.
#include "bridge/ZQAD.h"
#include "clinic/care/VQ_BabyCare.h"
#include "clinic/pet/Pet.h"
#include "state/CoinService.h"
#include "state/PetKind.h"
#include "support/CareWay.h"
#include "support/Drawn.h"
#include "support/Play.h"
#include "toolkit/ItemsBarSprite.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::string_view kRooms[] = {"VQ_BabyCare", "VQ_DressUp"};

// Counts only the badges on show at this moment, which is one page of the bar, so a test has to
// turn the pages to learn about a whole group.
std::size_t locks() {
    return shownStartingWith(way::kLockBadge).size();
}

// The parameter is the name of the room to open, whereas the suite below takes an index into
// kFrameSizes.
class ItemRooms : public testing::TestWithParam<std::string_view> {};
class ItemRoomsOnEveryScreen : public testing::TestWithParam<int> {};

} // namespace

// One player makes eight visits per screen size, two rooms with four pets each. The expected sum
// stays 80 for every visit, so what settle returns must belong to that visit and not pile up over
// the loop.
TEST_P(ItemRoomsOnEveryScreen, PayForAllFourGroupsWithEveryPet) {
    Player player({.frameSize = kFrameSizes[GetParam()]});
    for (const auto room : kRooms) {
        for (int pet = 1; pet <= 4; ++pet) {
            player.open(room, pet);
            way::playItemRoom(player);
            EXPECT_EQ(way::settle(player), 80) << room << pet;
        }
    }
}

// Range leaves out its end, so the sizes used are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Sizes, ItemRoomsOnEveryScreen, testing::Range(0, 3));

TEST_P(ItemRooms, CanUseEveryItem) {
    Player player;
    // Enough for the dearer of the two rooms, where 48 locked items at 20 diamonds come to 960.
    store().setInt(CoinService::kDiamondsKey, 1000);
    // Answered before the room opens, so that the title bar has a banner 100 high to stay under.
    // With no banner the check of the button's top below would compare it with the bare window
    // edge.
    player.host().answer("getAdHeight", 100.f);
    player.open(GetParam());
    const bool dressing = GetParam() == "VQ_DressUp";
    player.wait(1);
    EXPECT_EQ(shows(way::kNextButton), dressing) << "the dress-up room may be left at once";
    EXPECT_FALSE(shows("new/ui/ui_sjdjjm_jt.png")) << "but no arrow points there yet";
    EXPECT_EQ(shows(way::kSkipButton), !dressing);
    const auto button = findPicture(dressing ? way::kNextButton : way::kSkipButton);
    ASSERT_TRUE(button);
    EXPECT_LE(button->box.top(), windowSize().height - ZQAD::getAdHeight())
        << "the title bar hangs under the banner";
    // The bar shows three items a page, so a group has six pages in the dress-up room and four in
    // the feeding room.
    const int count = dressing ? 18 : 12;
    for (int group = 0; group < 4; ++group) {
        way::chooseGroup(player, group);
        for (int index = 0; index < count; ++index) {
            // The first item of each page is free and the two after it are locked. The badges are
            // therefore counted once per page, on arrival, before the purchases at index 1 and 2
            // take them away.
            if (index % 3 == 0) {
                EXPECT_EQ(locks(), 2u);
            } else {
                player.tap(way::barIcon(group, index));
                way::press(player, way::kDiamondButton);
            }
            way::useItem(player, group, index);
            if (dressing) {
                // One worn piece per group stays on the pet, and another item of the same group
                // replaces it. While group 2 is tried on, for instance, three pieces show,
                // whichever of its 18 items is in use.
                EXPECT_THAT(shownStartingWith("hz_xzt_"), testing::SizeIs(group + 1));
            }
            if (index % 3 == 2) {
                player.tap(way::kNextPage);
                // Leaves the page time to turn before the next round counts badges and looks up
                // icons on it.
                player.wait(1.1);
            }
        }
        EXPECT_EQ(locks(), 0u);
    }
    // Two items in three are bought at 20 diamonds each. In the feeding room that is 20 * 4 * 12 *
    // 2 / 3 = 640, which leaves 360; in the dress-up room it is 960, which leaves 40. The
    // multiplication comes first, so the integer division has no remainder.
    EXPECT_EQ(store().getInt(CoinService::kDiamondsKey), 1000 - 20 * 4 * count * 2 / 3);
}

// The first page of group 0 has two locked items, and each is opened in a different way: index 1
// by a video, index 2 with the 20 diamonds, which pay for exactly one. The coins must stay at 0,
// because this video is exchanged for the item and not for its usual reward.
TEST_P(ItemRooms, UnlockForTheVisitByVideoAndForGoodByDiamonds) {
    Player player;
    store().setInt(CoinService::kDiamondsKey, 20);
    player.open(GetParam());
    player.tap(way::barIcon(0, 1));
    way::unlockByVideo(player);
    player.tap(way::barIcon(0, 2));
    way::press(player, way::kDiamondButton);
    way::chooseGroup(player, 0);
    EXPECT_EQ(locks(), 0u);
    EXPECT_EQ(store().getInt(CoinService::kCoinsKey), 0);

    // The store outlives the visit, so the bought item stays open. The item lent for the video is
    // locked again, and that is the one badge left.
    player.open(GetParam());
    EXPECT_EQ(locks(), 1u);
}

// The last argument turns the parameter into the test's name. GoogleTest wants a string of
// letters, digits and underscores there, hence the copy out of the string_view.
INSTANTIATE_TEST_SUITE_P(Rooms, ItemRooms, testing::ValuesIn(kRooms),
                         [](const auto& test) { return std::string(test.param); });

TEST(FeedingRoom, KeepsTheBarOutWhileTheMilkSinks) {
    Player player(withPixels());
    player.open("VQ_BabyCare");
    player.wait(0.5);
    // It is a few pixels wide, so its growth is measured to a pixel.
    EXPECT_NEAR(way::widthGrowthWhileHeld(player, *findPicture(way::kNextPage)), 1.1f, 0.05)
        << "held, the arrow grows";
    // The finger slides off the arrow before it lifts, so that the long hold does not end as a tap
    // that turns the page.
    player.move(Point{160, 240});
    player.up();
    // Noted before the drag, because the icon leaves this place while the bottle is in use.
    const Rect home = findPicture(way::barIcon(0, 0))->box;
    player.drag(way::barIcon(0, 0), {160, 250});
    player.wait(0.5);
    // The height half a second after the drop is the measure for a full bottle. About three
    // seconds after the drop less than a third of it may be left.
    const float full = findPicture("yl_xzt_np_np_7.png")->box.height;
    player.tap(way::kNextPage);
    player.wait(2.5);
    EXPECT_LT(findPicture("yl_xzt_np_np_7.png")->box.height, full / 3);
    player.untilShown("yl_ui_np_1.png");
    // The tap on the arrow during the drinking must have had no effect. Had it turned the page,
    // the first icon would not be found at the place noted before the drag.
    EXPECT_EQ(findPicture(way::barIcon(0, 0))->box, home);
}

/// The cat drinks at the foot of its face, the other pets a fifth of a face lower.
TEST(FeedingRoom, TheBottleStandsAtTheMouthOfEachPet) {
    Player player;
    for (const auto& [pet, belowTop] : {std::pair{1, 1.f}, {2, 1.2f}, {3, 1.2f}, {4, 1.2f}}) {
        player.open("VQ_BabyCare", pet);
        player.drag(way::barIcon(0, 0), {160, 255});
        player.untilShown("yl_xzt_np_np_2.png");
        player.wait(0.5);
        // The face is taken from the pet itself and then looked up among the shown items by its
        // node, so that the test needs no picture name for each of the four pets.
        const Node* face = findNode<Pet>()->piece(Pet::Piece::Face);
        const auto onScreen = shown();
        const auto shownFace =
            std::ranges::find(onScreen, face, [](const Shown& item) { return item.node.get(); });
        ASSERT_NE(shownFace, onScreen.end()) << pet;
        const Rect box = shownFace->box;
        const Point bottle = findPicture("yl_xzt_np_np_2.png")->box.center();
        EXPECT_NEAR(bottle.x, box.x + box.width / 2, 0.01) << pet;
        // The y axis points up, so the distance is taken off the top edge. For a face 50 high with
        // its top at 250 the bottle's middle belongs at 200 for the cat and at 190 for the others.
        EXPECT_NEAR(bottle.y, box.top() - belowTop * box.height, 0.01) << pet;
    }
}

// Each case is one use of an item, checked just before and just after the two moments that matter:
// when the bar can be touched again, and when the item itself can. A window of 0.05 s on either
// side pins the times down.
TEST(FeedingRoom, BringsTheBarBackWhenEachUseEnds) {
    Player player;
    player.open("VQ_BabyCare");
    const auto barIsIn = [] { return findNode<ItemsBarSprite>()->getEnabled(); };
    struct Case {
        int group;
        Point drop;
        double barBack; ///< Seconds after the drop, or after the bottle reached the mouth.
        double itemBack;
    };
    // In order: a bottle dropped beside the pet, an item of group 2 given to it, and a bottle that
    // reaches the mouth. The three run in one visit, so each must leave the bar usable for the
    // next.
    for (const auto [group, drop, barBack, itemBack] :
         {Case{0, {280, 120}, 0, 0.3}, {2, {160, 255}, 1.3, 1.5}, {0, {160, 250}, 3.76, 4}}) {
        way::chooseGroup(player, group);
        // Keeps hold of the very icon that is dragged, so that its touch state can be asked for
        // later wherever it is by then.
        const Weak item = findPicture(way::barIcon(group, 0))->node;
        player.drag(way::barIcon(group, 0), drop);
        // A bottle that is drunk first travels to the mouth, and its times count from its arrival
        // there. The missed bottle has barBack 0 and must not wait for a picture that it never
        // brings up.
        if (group == 0 && barBack > 0)
            player.untilShown("yl_xzt_np_np_2.png");
        double now = 0;
        for (const auto& [moment, barIn, itemIn] : {std::tuple{barBack - 0.05, false, false},
                                                    {barBack + 0.05, true, itemBack == barBack},
                                                    {itemBack + 0.05, true, true}}) {
            // For the miss the first moment is -0.05, which lies before the clock starts, so it is
            // skipped. The checks then fall at 0.05, with the bar in and the item still out, and
            // at 0.35, with both in.
            if (moment <= now)
                continue;
            player.wait(moment - now);
            now = moment;
            EXPECT_EQ(barIsIn(), barIn) << group << " at " << moment;
            EXPECT_EQ(item->isTouchEnabled(), itemIn) << group << " at " << moment;
        }
    }
}

TEST(FeedingRoom, AGivenToyIsHomeAtOnceAndCoveredByTheBarUntilTheSmileEnds) {
    Player player;
    player.open("VQ_BabyCare");
    way::chooseGroup(player, 1);
    const std::string toy = way::barIcon(1, 0);
    const Rect home = findPicture(toy)->box;
    player.drag(toy, {160, 170});
    player.drag(toy, {280, 120}); // Away from the pet.
    EXPECT_EQ(findPicture(toy)->box, home);
    EXPECT_TRUE(findPicture(toy)->node->isTouchEnabled()); // It is the bar that holds it.

    // The smile lasts 2.4 s from the drop, and the second drag took 0.25 s of it.
    const auto* bar = findNode<ItemsBarSprite>();
    // By now 0.25 + 2.1 = 2.35 s of the smile have passed, and after the next wait 2.45 s, so the
    // two checks stand just before and just after its end.
    player.wait(2.1);
    EXPECT_FALSE(bar->getEnabled());
    player.wait(0.1);
    EXPECT_TRUE(bar->getEnabled());
    player.drag(toy, {160, 170});
    player.wait(0.5);
    EXPECT_TRUE(shows("body_kx_cat_2.png")) << "it is given again";
}

/// Every pet holds the toy clear below its mouth, even with the mouth open wide in the smile.
TEST(FeedingRoom, AHeldToyStaysBelowTheMouth) {
    constexpr Color kInk = Color::hex(0x4A2F45);
    Player player(withPixels());
    // Pixels of the screenshot per point of the window. An image 640 wide for a window of 320
    // gives 2, and the toy must then begin at least two rows below the mouth.
    const int perPoint = static_cast<int>(player.image().width / windowSize().width);
    for (int pet = 1; pet <= 4; ++pet) {
        player.open("VQ_BabyCare", pet);
        way::chooseGroup(player, 1);
        const std::string toy = way::barIcon(1, 0);
        player.drag(toy, {160, 170});
        const std::string wide = fmt::format("body_kx_{}_2.png", petWord(petKindOf(pet)));
        player.untilShown(wide, 1);
        Node* face = findPicture(wide)->node.get();
        // Freezes the face with its mouth at the widest, so that it looks the same in every
        // picture taken from here on.
        face->stopAllActions();
        Node* held = findPicture("yl_xzt_wj_wj_1.png")->node.get();

        // The foot of the mouth: the lowest ink that the face draws.
        held->setVisible(false);
        // Taken while the toy is hidden, as the toy could otherwise cover the lowest ink. The toy
        // is made visible again before its own pixels are asked for.
        const Image screen = player.image();
        const auto byFace = way::pixelsOf(player, face);
        held->setVisible(true);
        // Stays -1 when no ink pixel belongs to the face, which the assertion after the loop
        // reports instead of comparing against a made-up row.
        int mouthFoot = -1;
        for (int i = 0; i < std::ssize(byFace); ++i)
            if (byFace[i] && screen.pixels[i] == kInk)
                mouthFoot = std::max(mouthFoot, i / screen.width);
        ASSERT_GE(mouthFoot, 0) << pet;
        const auto byToy = way::pixelsOf(player, held);
        // Pixels run row by row from the top, so the first one of the toy lies in its highest row,
        // and dividing by the width gives that row. At a width of 640, index 64050 is in row 100.
        const auto top = std::ranges::find(byToy, true) - byToy.begin();
        EXPECT_GE(top / screen.width - mouthFoot, perPoint)
            << "pet " << pet << ": the toy's top against the mouth's foot, in pixels";
    }
}

/// A toy in the pet's paws shows in the middle of its place there, whichever of the twelve it is.
TEST(FeedingRoom, AHeldToyShowsAtItsPlace) {
    Player player(withPixels());
    player.open("VQ_BabyCare");
    way::chooseGroup(player, 1);
    way::useItem(player, 1, 0);
    auto* held = dynamic_cast<Sprite*>(findPicture("yl_xzt_wj_wj_1.png")->node.get());
    ASSERT_NE(held, nullptr);
    for (int toy = 1; toy <= 12; ++toy) {
        // Swaps the picture on the node already in the paws instead of playing all twelve toys.
        // The pictures count from 1, the icons on the bar from 0.
        held->setPicture(fmt::format("yl_xzt_wj_wj_{}.png", toy));
        EXPECT_LT(way::fillOf(player, held).offset.length(), 2) << "toy " << toy;
    }
}

TEST(FeedingRoom, BringsTheBarBackWhenAToyInterruptsTheChewingAndPaysOnlyForWhatWasUsed) {
    Player player;
    player.open("VQ_BabyCare");
    player.drag(way::barIcon(0, 0), {280, 120}); // A miss.
    // Gives the missed bottle time to get home, which takes about 0.3 s, before the group changes.
    player.wait(0.7);
    way::chooseGroup(player, 2);
    way::useItem(player, 2, 0);
    // A cradle rocked while the paws are still busy with the biscuit: they do not swing along, and it does
    // not count.
    way::chooseGroup(player, 3);
    player.tap(way::barIcon(3, 0));
    player.shake();
    player.wait(0.5);
    way::chooseGroup(player, 1);
    way::useItem(player, 1, 0);
    EXPECT_TRUE(shows("yl_xzt_wj_wj_1.png"));
    way::press(player, way::kSkipButton);
    player.until("NewDisplayScene");
    // Two uses at 20 coins each, the biscuit and the toy. The missed bottle and the early rocking
    // add nothing.
    EXPECT_EQ(way::settle(player), 40);
}

// The bottle is compared with the pet and not with the screen. The gap between them may change by
// 4 at most while the pet itself moves by more than 8, so a bottle that stood still would not
// pass.
TEST(FeedingRoom, KeepsTheBottleAtTheMouthOfARockingPet) {
    Player player;
    player.open("VQ_BabyCare");
    const auto petAt = [] { return findPicture("body_cat_1.png")->box.y; };
    // Measured before the cradle is touched, as the level to which the pet must return at the end.
    const float rest = petAt();
    way::chooseGroup(player, 3);
    way::useItem(player, 3, 0);
    way::chooseGroup(player, 0);
    player.drag(way::barIcon(0, 0), {160, 270});
    player.untilShown("yl_xzt_np_np_2.png");
    const auto gap = [&] { return petAt() - findPicture("yl_xzt_np_np_2.png")->box.y; };
    const float first = gap();
    float swing = 0;
    for (int look = 0; look < 10; ++look) {
        player.wait(0.25);
        EXPECT_NEAR(gap(), first, 4);
        swing = std::max(swing, std::abs(petAt() - rest));
    }
    EXPECT_GT(swing, 8) << "the cradle rocks the pet";
    player.wait(8);
    EXPECT_NEAR(petAt(), rest, 0.01) << "and comes to rest";
}

TEST(FeedingRoom, LeftInMidUseIsGoneWhileThePetFinishesOnTheDisplay) {
    Player player;
    for (const auto& [group, place] : {std::pair{0, Point{160, 255}}, {1, {160, 170}}, {2, {160, 255}}}) {
        player.open("VQ_BabyCare");
        // A weak handle does not keep the room alive, so once it is empty the room has really been
        // destroyed.
        const Weak room(findNode<VQ_BabyCare>());
        way::chooseGroup(player, group);
        player.drag(way::barIcon(group, 0), place);
        player.wait(0.5);
        // Makes sure that the use is still going on when the room is left; otherwise the test
        // would pass without trying anything.
        ASSERT_FALSE(shows("body_zc_cat.png"));
        player.tap(way::kSkipButton);
        player.until("NewDisplayScene");
        player.wait(3);
        EXPECT_FALSE(room);
        player.untilShown("body_zy_cat_2.png"); // It blinks again.
    }
}

TEST(DressUpRoom, AnswersATouchOnTheBellyWithThePetsVoice) {
    Player player;
    player.open("VQ_DressUp", 3);
    player.untilShown("ui_ts.png");
    player.tap({160, 170});
    player.wait(0.4);
    EXPECT_THAT(player.takeSounds(), testing::Contains("sound/lion.mp3"));
    // The picture awaited before the touch must be gone and stay away for two seconds more.
    // waitFor gives true as soon as it shows, so false means that the time ran out.
    EXPECT_FALSE(player.waitFor([] { return shows("ui_ts.png"); }, 2));
}
