/*
 * Covers the search for germs under a magnifier and the stage on which they are sprayed. Some
 * tests put a single widget on the screen through show and call its methods directly, to pin down
 * limits, scores and reports. The others open a whole scene, steer it with the finger and judge it
 * by its pixels, since what matters there is what the lens lets through and what stays dark.
 * Positions and times are worked out from the sizes on the screen, so a change of speed or layout
 * shows up here.
 */
#include "bridge/ZQAD.h"
#include "clinic/doctor/germs/CleanProcessedNode.h"
#include "clinic/doctor/germs/JoystickSprite.h"
#include "clinic/doctor/germs/KillVirusProcessNode.h"
#include "clinic/doctor/germs/MagnifierMaskLayer.h"
#include "clinic/doctor/germs/VirusSprite.h"
#include "drive/Opener.h"
#include "support/DoctorWay.h"
#include "support/Drawn.h"
#include "support/Play.h"
#include "toolkit/Build.h"
#include "toolkit/MovableButton.h"

using namespace engine;
using namespace way;

namespace {

constexpr std::string_view kKnob = "new/clean/clean_button_2.png";

// Calls the builder only after the player has run for a second, then takes two steps with the
// widget in place. A pointer that the builder assigns is null until this returns.
void show(Player& player, const std::function<Node*()>& build) {
    player.wait(1);
    showWidget(build());
    player.step(2);
}

TEST(GermHunt, TheJoystickKeepsItsKnobInTheRing) {
    Player player;
    JoystickSprite* joystick = nullptr;
    show(player, [&] { return joystick = JoystickSprite::create(); });
    joystick->setPosition({160, 240});

    player.down(kKnob);
    // From the middle at 160, 240 this is a pull of -100, 100, far outside the ring. The speeds
    // give its direction at length 1, so each part is 0.707 in size. The next pull, 140 straight
    // to the right, gives 1.
    player.move({60, 340});
    EXPECT_NEAR(joystick->getHorizontalSpeed(), -0.707, 0.01);
    EXPECT_NEAR(joystick->getVerticalSpeed(), 0.707, 0.01);
    player.move({300, 240});
    EXPECT_NEAR(joystick->getHorizontalSpeed(), 1, 0.01);
    // Let go, the knob springs back to the middle and the speeds stay those of the last drag.
    player.up();
    EXPECT_NEAR(distance(Target(kKnob).locate(), {160, 240}), 0, 0.01);
    EXPECT_NEAR(joystick->getHorizontalSpeed(), 1, 0.01);

    player.down(kKnob);
    player.move({200, 240});
    // Called in the middle of a drag, this also ends the drag: the finger goes on moving, but the
    // knob no longer follows.
    joystick->returnToCenter();
    player.move({160, 100});
    EXPECT_NEAR(distance(Target(kKnob).locate(), {160, 240}), 0, 0.01);
}

TEST(GermHunt, OnlyGermsAreHiddenAndEachOneMarkedIsReportedWithTheSearchsType) {
    using CleanType = CleanProcessedNode::CleanType;
    // Declared before the player, so it is destroyed after it and the search never holds a
    // delegate that has gone.
    struct Reports : CleanProcessedNodeDelegate {
        void cleanIsOneDownOfType(CleanProcessedNode* search, CleanType type) override {
            seen.emplace_back(search, type);
        }
        void cleanProcessedNodeFoundVirus(CleanProcessedNode*) override {}
        std::vector<std::pair<CleanProcessedNode*, CleanType>> seen;
    } reports;

    Player player;
    CleanProcessedNode* search = nullptr;
    show(player, [&] { return search = CleanProcessedNode::create(); });
    using enum GarbageInfo::GarbageType;
    // Three entries, but only the two germs become children of the search; the dust in the middle
    // gets no node.
    search->loadGarbagesInfo({{Germ, "", {0.2, 0.2}}, {Dust, "", {0.5, 0.5}}, {Germ, "", {0.8, 0.8}}});
    search->setDelegate(&reports);
    search->setCleanType(CleanType::VirusSearch);
    // A copy of the list, so that marking the first germ cannot disturb the way to the second.
    const std::vector<Node*> germs(search->children().begin(), search->children().end());
    ASSERT_EQ(germs.size(), 2u);

    search->setGarbageIsFixed(germs[0]);
    EXPECT_FALSE(search->cleanIsAllDone());
    search->setGarbageIsFixed(germs[1]);
    EXPECT_TRUE(search->cleanIsAllDone());
    EXPECT_THAT(reports.seen, testing::Each(testing::Pair(search, CleanType::VirusSearch)));
    // Each is also satisfied by an empty list, so the number of reports has to be checked as well.
    EXPECT_EQ(reports.seen.size(), 2u);
}

TEST(GermHunt, TheGermShowsOnlyThroughTheLensWhichStaysOnScreen) {
    Player player(withPixels());
    // This key marks the brain monitor as bought, so its step starts unlocked.
    store().setInt("naodian", 1);
    player.open("DoctorThirScene");
    treat(player, 0, 4);
    player.tap(onDesk(kMagnifier));
    player.wait(1);
    const Point germ = windowSize().at(0.43, 0.4);
    const auto looksGreen = [&] {
        // Reads a spot slightly off the germ's middle. Green must lead both other channels by more
        // than 40, so 90, 140, 80 counts and a plain grey does not.
        const Color color = player.colorAt(germ + Point{-2, -8});
        return color.g > color.r + 40 && color.g > color.b + 40;
    };
    EXPECT_FALSE(looksGreen());

    player.tap(kSkipButton);
    player.wait(0.5);
    EXPECT_FALSE(shows("new/ui/ui_up.png")) << "the book stays shut during the hunt";

    const Point center = Target(kKnob).locate();
    // Only the direction of the push matters once it is longer than the ring allows, so any vector
    // towards the goal will do. How far the lens travels depends on the seconds.
    const auto steer = [&](Point push, double seconds) {
        player.down(center);
        player.move(center + push, 0.02);
        player.wait(seconds);
        player.up();
    };
    steer({30, 30}, 4);
    const auto* mask = findNode<MagnifierMaskLayer>();
    // The lens stops when its edges meet those of the window. With a window of 320 by 480 and a
    // lens of 100 by 100 its middle rests at 270, 430.
    const Point corner = windowSize().at(1, 1) - mask->getMagnifierSize().center();
    EXPECT_EQ(mask->getMagnifierPosition(), corner);

    // The lens moves 100 points a second at full push, so 250 points take 2.5 s, and the extra 0.2
    // s makes sure that it arrives.
    steer(germ - corner, distance(germ, corner) / 100 + 0.2);
    EXPECT_TRUE(looksGreen());
    player.until("KillVirusScene", 3);
}

TEST(GermHunt, ALensTooLargeForItsLayerDriftsOntoItsFarEdgesAndStaysThere) {
    Player player;
    MagnifierMaskLayer* mask = nullptr;
    show(player,
         [&] { return mask = MagnifierMaskLayer::create(Node::create(), "new/clean/clean_fdj_2.png"); });
    mask->setSize({40, 40});
    const Size lens = mask->getMagnifierSize();
    ASSERT_GT(lens.width, 40);
    // Half a lens from either side, the limits cross: with a lens 100 wide in a layer 40 wide the
    // lower one is 50 and the upper one -10. The upper one wins, whichever way the lens is sent.
    // The banner's height comes off the vertical limit too.
    const Point farEdges{40 - lens.width / 2, 40 - ZQAD::getAdHeight() - lens.height / 2};
    for (const Point speed : {Point{-50, -50}, {50, 50}}) {
        mask->setSpeed(speed);
        player.wait(0.2);
        EXPECT_EQ(mask->getMagnifierPosition(), farEdges) << speed.x;
    }
}

TEST(GermHunt, TheStageIsDarkButForItsLens) {
    Player player(withPixels());
    player.open("KillVirusScene");
    player.wait(1);
    const Shown lens = findPicture("new/clean/clean_fdj_1.png").value();
    const Point middle = lens.box.center();
    // Six points outside the rim, so that its own soft edge does not count as light from the
    // stage.
    const float beyond = lens.box.width / 2 + 6;
    const auto brightness = [&](Point at) {
        const Color color = player.colorAt(at);
        return std::max({color.r, color.g, color.b});
    };
    EXPECT_GT(brightness(middle), 100);
    for (const Point away :
         {Point{-beyond, 0}, Point{beyond, 0}, Point{0, -beyond}, Point{-beyond, -beyond}, Point{0, beyond}})
        EXPECT_LT(brightness(middle + away), 4) << away.x << ", " << away.y;

    // Nor does anything of the stage or its germs show far from the lens, between the pictures over the dark.
    std::vector<Rect> above;
    // Collects the pictures that may rightly be lit over the dark. The germs and the stage's
    // background are kept out of the list, so that any light from them is caught by the grid
    // below.
    for (const Shown& picture : shown())
        if (!picture.picture.starts_with("new/clean/clean_germ") &&
            picture.picture != "new/clean/clean_bg.jpg")
            above.push_back(picture.box);
    const Size window = windowSize();
    for (float x = 4; x < window.width; x += 16)
        for (float y = 4; y < window.height; y += 16)
            if (const Point at{x, y};
                distance(at, middle) > beyond &&
                std::ranges::none_of(above, [at](const Rect& box) { return box.contains(at); })) {
                EXPECT_LT(brightness(at), 4) << x << ", " << y;
            }
}

/// The spray bottle fills its picture, so that it rests with its lowest quarter below the screen, and shows
/// where the finger holds it.
TEST(GermHunt, TheBottleShowsAtItsPlace) {
    Player player(withPixels());
    player.open("KillVirusScene");
    player.wait(1);
    auto* bottle = findNode<Pintra::MovableButton>();
    const Rect box = bottle->worldBox();
    const Rect resting = way::drawnBox(player, bottle);
    // The node's box reaches a quarter of its height below the screen. A bottle 80 high has its
    // bottom at -20 and its top at 60, while the drawn part can only begin at the edge, at 0.
    EXPECT_NEAR(box.y, -box.height / 4, 0.5);
    EXPECT_NEAR(resting.top(), box.top(), 4);
    EXPECT_LT(resting.y, 0.5) << "its body goes on below the screen's edge";

    // Lifted clear of the game button, with the nozzle aimed outside the lens, where no shot hits, and
    // without the zoom of a pressed button.
    bottle->setZoomsOnTouch(false);
    const Point hold = box.center();
    player.down(hold);
    player.move(hold + Point{-60, 60}, 0.3);
    const way::Fill held = way::fillOf(player, bottle);
    EXPECT_LT(held.offset.length(), 2);
    EXPECT_LT(std::max(held.margin.width, held.margin.height), 8);
    player.up();
}

/// The crosshair shows where the bottle sprays while it is held, and goes when it is let go. A germ that the
/// spray hits swoons and is gone, and the score counts it.
TEST(GermHunt, ASprayedGermSwoonsAwayAndCounts) {
    constexpr std::string_view kCrosshair = "new/clean/clean_szts.png";
    Player player;
    player.open("KillVirusScene");
    player.wait(1);
    const Point lens = findPicture("new/clean/clean_fdj_1.png")->box.center();
    const Shown bottle = sprayBottle();
    player.down(bottle);
    // The spray lands a fixed reach away from the finger, so the finger goes to the lens less that
    // reach for the crosshair to sit on the lens.
    player.move(lens - sprayReach(), 0.1);
    player.wait(0.2);
    ASSERT_TRUE(shows(kCrosshair));
    EXPECT_NEAR(distance(findPicture(kCrosshair)->box.center(), lens), 0, 1);
    player.up();
    player.wait(0.4);
    EXPECT_FALSE(shows(kCrosshair));
    EXPECT_EQ(sprayBottle().box, bottle.box);

    sprayGerms(player, 1);
    EXPECT_TRUE(showsText("1/8"));
    // Weak, because a germ may be removed once it has swooned. Either ending is accepted below,
    // the node gone or merely hidden.
    std::vector<Weak<Node>> dying;
    for (const Shown& germ : shownStartingWith("new/clean/clean_germ"))
        if (germ.picture.find("_die") != std::string::npos)
            dying.push_back(germ.node);
    ASSERT_EQ(dying.size(), 1u);
    player.wait(1.2);
    EXPECT_FALSE(dying.front() && dying.front()->isVisible());
    EXPECT_FALSE(shows(kCrosshair));
}

TEST(GermHunt, ShotsCountInsideTheCircleBetweenCoolDownsUpToTheTarget) {
    Player player;
    KillVirusProcessNode* area = nullptr;
    show(player, [&] { return area = KillVirusProcessNode::create(100, 2); });
    area->start();
    player.wait(4.1);
    std::vector<Node*> germs;
    for (Node* child : area->children())
        if (dynamic_cast<VirusSprite*>(child))
            germs.push_back(child);
    ASSERT_GE(germs.size(), 3u);

    // Each faces the way that it crosses, and one that goes left is mirrored rather than upside down.
    std::vector<Point> before;
    for (Node* germ : germs)
        before.push_back(germ->position());
    // The way each germ goes is found from two positions 0.1 s apart.
    player.wait(0.1);
    for (std::size_t i = 0; i < germs.size(); ++i) {
        const Point way = germs[i]->position() - before[i];
        const float heading = toDegrees(std::atan2(way.y, way.x));
        // Rotation counts clockwise and the heading anticlockwise, so they must cancel out, give
        // or take full turns. A germ going straight up has heading 90 and may be turned by -90 or
        // 270, and remainder makes 0 of both sums.
        EXPECT_NEAR(std::remainder(germs[i]->rotation() + heading, 360.f), 0, 0.5) << i;
        EXPECT_EQ(germs[i]->scaleY() < 0, way.x < 0) << i;
    }

    // Puts every germ far off the stage and only the targets at the given point, so that their own
    // wandering cannot decide a hit. What it returns is the score after the shot.
    const auto shootAt = [&](std::initializer_list<int> targets, Point point) {
        for (Node* germ : germs)
            germ->setPosition({-500, 0});
        for (const int target : targets)
            germs[target]->setPosition(point);
        area->shootAtPosition(point);
        return area->getCurrenScore();
    };

    // The circle has its middle at 100, 100 and a radius of 100. A point 101 away does not count,
    // one exactly 100 away does.
    EXPECT_EQ(shootAt({0}, {201, 100}), 0);
    EXPECT_EQ(shootAt({0}, {200, 100}), 1);
    // Fired straight after a hit, so the cool-down swallows it. After 0.55 s the next shot counts
    // again.
    EXPECT_EQ(shootAt({1}, {100, 100}), 1);
    player.wait(0.55);
    // Two germs stand at the spot and the score is 1, yet it ends at 2 and not 3, because the
    // target given to create caps it.
    EXPECT_EQ(shootAt({1, 2}, {100, 100}), 2);
    player.wait(3);
    EXPECT_THAT(shownStartingWith("new/clean/clean_germ"), testing::IsEmpty());
}

} // namespace
