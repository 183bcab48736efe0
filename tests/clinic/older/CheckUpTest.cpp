/*
 * Plays the VQ_BabyDoctor scene with a simulated finger and checks the pictures, labels and
 * positions that result. The temperature test takes a reading, injects, goes back a page and reads
 * again; one helper carries the tools and another collects the label's numbers. Each test opens
 * the scene with its own Player.
 */
#include "support/Drawn.h"
#include "support/Play.h"
#include "toolkit/VXImageLabelSprite.h"

using namespace engine;
using namespace testing;

namespace {

void bringToHalo(Player& player, Point grip) {
    player.down(grip);
    player.move("ys_ui_fg.png");
    player.up();
}

/// Every number that one reading shows, in tenths of a degree.
std::vector<int> takeTemperature(Player& player) {
    bringToHalo(player, {235, 100});
    player.untilShown("ys_tool_d.png", 1);
    std::vector<int> tenths;
    while (const auto* label = findNode<VXImageLabelSprite>()) {
        // Rounding guards against a product just below the whole number, which a plain cast would
        // cut to one tenth less; "36.6" gives 366.
        const int now = std::lround(std::stod(label->getText()) * 10);
        // A value that stays for several steps is kept once, so the list holds changes and not
        // steps.
        if (tenths.empty() || now != tenths.back())
            tenths.push_back(now);
        player.step();
    }
    player.wait(0.5);
    return tenths;
}

TEST(OlderCheckUp, TheFeverCountsUpByTenthsAndIsGoneAfterTheInjection) {
    Player player;
    player.open("VQ_BabyDoctor");
    EXPECT_TRUE(shows("ui_next_1.png"));
    // The thermometer lies on the desk turned by 45 degrees: its box is about as wide as it is tall.
    const Rect thermometer = findPicture("ys_tool_twj.png")->box;
    EXPECT_NEAR(thermometer.width, thermometer.height, 1);
    const auto fever = takeTemperature(player);
    EXPECT_THAT(fever.front(), AllOf(Ge(361), Le(371)));
    EXPECT_THAT(fever.back(), AllOf(Ge(380), Le(400)));
    // A count from 36.5 to 38.2 must give 382 - 365 + 1 = 18 values; a skipped tenth would leave
    // fewer.
    EXPECT_EQ(std::ssize(fever), fever.back() - fever.front() + 1);

    player.tap("ui_front_3.png");
    player.wait(0.4);
    bringToHalo(player, {238, 64});
    player.untilShown("ui_front_1.png", 4);
    EXPECT_FALSE(shows("ui_next_1.png")) << "a reading takes the next button away for the visit";
    player.tap("ui_front_1.png");
    player.wait(0.4);
    EXPECT_THAT(takeTemperature(player), Each(AllOf(Ge(351), Le(365))));
}

TEST(OlderCheckUp, NextPullsTheShardThatTheTweezersHoldAndThenLeaves) {
    Player player;
    player.open("VQ_BabyDoctor");
    player.tap("ui_front_3.png");
    player.wait(0.4);
    player.down({48, 88});
    player.move("ys_tool_blc_1.png");
    player.up();
    player.untilShown("ys_tool_nz_2_1.png", 1);

    player.tap("ui_next_1.png");
    player.tap("ui_next_1.png");
    EXPECT_TRUE(isScene("VQ_BabyDoctor"));
    player.until("DisplayScene", 2);
    EXPECT_THAT(shownStartingWith("ys_tool_nz"), IsEmpty());
}

TEST(OlderCheckUp, TheLampSwitchesAndStaysInItsRange) {
    Player player;
    player.open("VQ_BabyDoctor");
    const Node* lamp = findPicture("yl_td.png")->node;
    player.drag({20, 430}, {310, 20});
    // The drag spans 290 by 410, enough to reach both limits; a lamp 100 wide stops at x = 285.
    EXPECT_FLOAT_EQ(lamp->x(), 320 - lamp->width() * 0.35f);
    EXPECT_FLOAT_EQ(lamp->y(), 480 - lamp->height());

    for (int round = 0; round < 2; ++round) {
        player.tap("yl_kg.png");
        player.wait(0.5);
        EXPECT_THAT(shownStartingWith("yl_dg.png"), SizeIs(1));
        player.tap("yl_kg_2.png");
        EXPECT_FALSE(shows("yl_dg.png"));
    }
}

/// The tray fills its picture, so that the page buttons stand on its top edge.
TEST(OlderCheckUp, TheTrayShowsUpToThePageButtons) {
    Player player(withPixels());
    player.open("VQ_BabyDoctor");
    player.wait(1);
    Node* tray = findPicture("ys_tool_tp.png")->node.get();
    const Rect drawn = way::drawnBox(player, tray);
    // This fails if the picture has an empty margin at its top, the next check if the tray stands
    // at the wrong height.
    EXPECT_NEAR(drawn.top(), tray->worldBox().top(), 1);
    EXPECT_NEAR(drawn.top(), findPicture("ui_front_3.png")->box.center().y, 1);
}

} // namespace
