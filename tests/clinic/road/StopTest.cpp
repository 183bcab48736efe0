// The stops of the work-place map: the walk, the two chests, the mini game and the sticker package.
#include "clinic/road/ChestLayer.h"
#include "clinic/road/MapPlayerNode.h"
#include "minigames/frame/MiniGameService.h"
#include "sticker/data/StickersService.h"
#include "support/Drawn.h"
#include "support/MiniGameWays.h"
#include "support/Play.h"
#include "support/RoadWay.h"

using namespace engine;

namespace {

constexpr std::string_view kBadge = "new/ui/ui_yqt.png";

// Reads the value of pet 1 alone, so it tells nothing about a map opened for another pet.
int frontier() {
    return store().getInt("MaxUnlockSubLevel1");
}

int packages() {
    return Sticker::StickersService::getGameInstance()->getUsrCardpackageAllNums();
}

/// Opens a pet's map just after its frontier has moved.
void arriveAt(Player& player, int subLevel, int pet = 1) {
    // Both keys must be stored before the map opens, because the map acts on them while opening:
    // with sub level 2 the flag is cleared and a package added by the time this returns.
    store().setInt("MaxUnlockSubLevel" + std::to_string(pet), subLevel);
    store().setBool("SubLevelFirstFinished" + std::to_string(pet), true);
    player.open("WorkPlaceMapScene", pet);
}

TEST(Stop, ALostGameKeepsTheStopAndAWonOneOpensTheNextRoom) {
    Player player;
    arriveAt(player, 1);
    // A score equal to the target counts as a win. The wait for the map at the end lets the caller
    // go on from there.
    const auto play = [&player](way::Skill skill) {
        way::openStop(player);
        const int score = way::playMiniGame(player, skill);
        way::leaveResult(player);
        player.until("WorkPlaceMapScene");
        return score >= MiniGameService::getInstance()->getTargetScore();
    };

    ASSERT_FALSE(play({.reaction = 20, .errorRate = 1}));
    // Gives a chest time to turn up, so that finding none means something.
    player.wait(4);
    EXPECT_EQ(frontier(), 1);
    EXPECT_FALSE(shows(way::kChest));

    ASSERT_TRUE(play({.reaction = 0.3, .errorRate = 0}));
    EXPECT_EQ(frontier(), 2);
    EXPECT_FALSE(MiniGameService::getInstance()->propInfo);
    way::collectPackage(player);
    way::goToDoor(player, 1);
    EXPECT_EQ(store().getInt("CurrentHallLevel"), 2);
}

TEST(Stop, TheOtherPetsPlayTheSecondSixLevels) {
    Player player;
    arriveAt(player, 3, 4);
    way::openStop(player);
    player.wait(1.5);
    auto* games = MiniGameService::getInstance();
    // Sub levels count from one and level indexes from zero, so sub level 3 of the second six is 6
    // + 3 - 1 = 8.
    EXPECT_EQ(games->getGlobleGameId(), games->getMiniGameIdByLevel(8));
    EXPECT_TRUE(showsText(std::to_string(games->getMiniGameTargetByLevel(8))));
}

TEST(Stop, TapsDuringTheWalkGiveNoSecondChest) {
    Player player(withPixels());
    arriveAt(player, 1);
    player.wait(1.2);
    const Shown frontier = shownStartingWith(way::kStop).at(0);
    // Taken once, because the loop below taps a place and not a node while the walk goes on.
    const Point stop = Target(frontier).locate();
    // The finger is still down after this; the lift that follows ends the first tap on the stop.
    EXPECT_NEAR(way::widthGrowthWhileHeld(player, frontier), 1.1f, 0.02) << "held, the stop grows by a tenth";
    player.up();
    while (!findNode<ChestLayer>())
        player.tap(stop);
    player.tap(stop); // The chest is still dropping.
    player.wait(4);
    // Counted, since a plain look for the picture would pass with two chests as well.
    EXPECT_EQ(shownStartingWith(way::kChest).size(), 1u);
}

TEST(Stop, APopUpOfTheTitleBarGivesWayToTheChest) {
    Player player;
    arriveAt(player, 1);
    player.tap("new/ui/jia1.png");
    way::openStop(player);
}

TEST(Stop, TheOpenChestBlocksTheMapAndItsPackageIsSafeAtOnce) {
    Player player;
    player.launch();
    const int before = packages();
    arriveAt(player, 2);
    EXPECT_FALSE(store().getBool("SubLevelFirstFinished1"));
    // The package is counted on arrival, before anyone has collected it from the chest.
    EXPECT_EQ(packages(), before + 1);

    player.tap("new/ui/ui_front_1.png");
    player.wait(11); // The badge looks again every ten seconds.
    ASSERT_TRUE(shows(way::kPackage));
    // The badge leaves out the package that has not landed yet: with none before, packages() is 1
    // here and no badge shows.
    EXPECT_EQ(shows(kBadge), before > 0);

    way::collectPackage(player);
    EXPECT_TRUE(shows(kBadge) && showsText(std::to_string(before + 1)));
    // Collecting must not add the package a second time.
    EXPECT_EQ(packages(), before + 1);
    EXPECT_FALSE(shows(way::kChest));
}

// The badge counts the packages up to nine, and shows "..." from ten on, also when the package that lands
// is the tenth.
TEST(Stop, TheBadgeCountsTheLandedPackage) {
    constexpr std::pair<int, std::string_view> kCases[] = {{1, "1"}, {9, "9"}, {10, "..."}, {11, "..."}};
    Player player;
    player.launch();
    for (const auto& [after, text] : kCases) {
        auto* stickers = Sticker::StickersService::getGameInstance();
        // The setter adds to the count instead of replacing it, so a rarity is emptied by adding
        // its negated count: 4 and -4 leave 0.
        for (const int rare : Sticker::kRarities)
            stickers->setUsrCardpackageCountByRare(rare, -stickers->getUsrCardpackageByRare(rare)->count);
        stickers->setUsrCardpackageCountByRare(Sticker::kSuperRare, after - 1);
        arriveAt(player, 2);
        way::collectPackage(player);
        ASSERT_EQ(packages(), after);
        EXPECT_TRUE(shows(kBadge) && showsText(text)) << after;
    }
}

TEST(WorkPlaceMap, TheWalkerStaysOnThePathAndEndsInView) {
    Player player(withPixels());
    for (int subLevel = 1; subLevel <= 12; ++subLevel) {
        store().setInt("MaxUnlockSubLevel1", subLevel);
        player.open("WorkPlaceMapScene", 1);
        player.wait(1.5);
        auto* walker = findNode<MapPlayerNode>();
        // The node's position is the middle of the figure, so half its height down are the feet.
        const Point feet = walker->worldPosition() - Point{0, walker->figureHeight() / 2};
        ASSERT_TRUE(Rect(0, 50, 320, 330).contains(feet)) << subLevel;

        // Hidden, or the pixel read would be the walker's own and not the ground's.
        walker->setVisible(false);
        const Color ground = player.colorAt(feet);
        EXPECT_GT(ground.r, ground.g) << "grass at sub level " << subLevel;
    }
}

} // namespace
