// The rules of the five games in which things keep moving.
#include "engine/backend/DesktopMotion.h"
#include "engine/scene/PictureCache.h"
#include "minigames/bird/MiniGameBirdFlyScene.h"
#include "minigames/breakout/BrickLayouts.h"
#include "minigames/breakout/MiniGameBreakOutScene.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/frame/EndlessStrip.h"
#include "minigames/jump/MiniGameJumpScene.h"
#include "minigames/jump/Patterns.h"
#include "minigames/ladder/MiniGameJumpLadderScene.h"
#include "support/MiniGameWays.h"
#include "support/Play.h"

#include <set>

using namespace engine;

namespace {

// Looks at direct children only, in their order, and takes subclasses of T too.
template <class T>
std::vector<T*> childrenOf(const Node* parent) {
    std::vector<T*> found;
    for (Node* child : parent->children())
        if (auto* match = dynamic_cast<T*>(child))
            found.push_back(match);
    return found;
}

class Arcade : public testing::Test {
protected:
    // Opens a game and gets it as far as play, over the tap layer if there is one. The pointer in
    // game is renewed here, so one kept from an earlier start is out of date.
    void start(std::string_view name) {
        player.open(name);
        player.step();
        if (findNode<MiniGameTapLayer>())
            player.tap({160, 240});
        player.waitFor(way::isPlaying);
        game = findNode<MiniGameLayer>();
    }

    // Takes the sounds out of the player, so a count covers the time since the last call, and
    // sounds of other names are lost with it.
    int timesHeard(std::string_view sound) {
        return std::ranges::count_if(player.takeSounds(), [&](auto& name) { return name.ends_with(sound); });
    }

    /// Carries the bird far on, until a wave of this kind comes, and puts it on the wave's first element.
    void flyInto(BirdFlyElement::Kind kind) {
        auto* bird = findNode<Bird>();
        for (int tries = 0; tries < 50; ++tries) {
            // Each jump of 6000 points brings up a new wave, and only the first element found is
            // looked at.
            bird->setPosition({bird->x() + 6000, 370});
            player.step();
            if (auto* element = findNode<BirdFlyElement>(); element->kind() == kind) {
                element->setPosition(bird->position());
                return player.step(2);
            }
        }
        // Ends this helper alone; the test that called it runs on.
        FAIL() << "no such wave";
    }

    /// Casts the hook with the prey right on it.
    void hook(Node* prey) {
        // The tap casts the hook, 20 frames let it run out, and the last frame lets it meet the
        // prey.
        player.tap({160, 20});
        player.step(20);
        prey->setPosition(findNode<FishHook>()->position());
        player.step();
    }

    void climb(std::initializer_list<int> jumps) {
        for (const int steps : jumps) {
            // Presses the button for one step or the one for two, then waits for the jump to end
            // before the next.
            player.tap(MiniGameUtil::getGetJumpLadderPath(steps == 1 ? "anniu3.png" : "anniu1.png"));
            player.wait(0.25);
        }
    }

    Player player;
    MiniGameLayer* game = nullptr;
};

} // namespace

TEST(JumpPatterns, HaveTheirPlatformsOnTheScreenFromTheBaseUp) {
    // The number of platforms in each pattern, by the pattern's index.
    constexpr int kCounts[] = {57, 80, 30, 5, 26, 26, 25, 20, 20, 15, 15, 8, 1, 2, 7, 10, 2, 13, 4, 24, 24};
    // Goes through all the patterns 20 times over.
    for (int round = 0; round < 20 * jump::kPatternCount; ++round) {
        const int pattern = round % jump::kPatternCount;
        const auto centres = jump::layOutPattern(pattern, 1000, {29, 29});
        ASSERT_EQ(std::ssize(centres), kCounts[pattern]) << pattern;
        EXPECT_EQ(centres.front().y, 1000);
        for (const Point centre : centres)
            ASSERT_TRUE(centre.x > 0 && centre.x < 320) << pattern;
    }
    // Pattern 11 has 8 platforms, so 7 spaces of 129 lie between the base and the last one.
    EXPECT_EQ(jump::layOutPattern(11, 0, {29, 29}).back().y, 7 * 129);
}

// Above each height the patterns and the gaps between them grow harder, from that height itself on.
TEST(JumpPatterns, GrowHarderFromTheirHeights) {
    struct Case {
        float height;
        int easiest, hardest;
        std::set<float> gaps;
    };
    // Two of the heights lie half a point under a limit and two right on it, which pins down the
    // side to which the limit belongs.
    const Case kCases[] = {{0, 0, 5, {40, 80}},
                           {3839.5f, 0, 5, {40, 80}},
                           {3840, 0, 11, {80, 100}},
                           {8639.5f, 0, 11, {80, 100}},
                           {8640, 6, 20, {100, 110, 120}}};
    for (const auto& [height, easiest, hardest, gaps] : kCases) {
        std::set<int> patterns;
        std::set<float> drawnGaps;
        // So many draws that an end of the range or a gap that can come up is very unlikely to be
        // missed.
        for (int draw = 0; draw < 2000; ++draw) {
            patterns.insert(jump::choosePattern(height));
            drawnGaps.insert(jump::gapAbove(height));
        }
        // The set is sorted, so its ends are the lowest and the highest pattern drawn. Patterns
        // missing in between would go unnoticed.
        EXPECT_EQ(*patterns.begin(), easiest) << height;
        EXPECT_EQ(*patterns.rbegin(), hardest) << height;
        EXPECT_EQ(drawnGaps, gaps) << height;
    }
}

TEST_F(Arcade, TheJumperLeapsFromTheBottomOfABounceAndFallsWithoutPlatforms) {
    start("MiniGameJumpScene");
    auto* jumper = findNode<Jumper>();
    player.wait(0.5);
    EXPECT_TRUE(!jumper->isFlying() && showsText("0"));
    // The clouds stand one above another from the middle of the screen up.
    float below = kMiniGameSizeDevice.height / 2;
    std::vector<std::pair<const Sprite*, float>> clouds;
    for (const auto* sprite : childrenOf<Sprite>(jumper->parent())) {
        if (sprite->shownPicture().starts_with(MiniGameUtil::getJumpPath("yun"))) {
            // Each cloud is at least its own height above the one before, so no two overlap.
            EXPECT_GE(sprite->y(), below + sprite->height());
            below = sprite->y();
            clouds.emplace_back(sprite, sprite->y());
        }
    }
    EXPECT_THAT(clouds.size(), testing::AllOf(testing::Ge(2u), testing::Le(4u)));
    bool cloudsMoved = false;
    // Runs every frame: it moves everything but the jumper out of reach and holds the jumper in
    // the middle, so that there is nothing to land on. It changes x alone, which leaves the
    // clouds' heights fit for comparing.
    const auto putPlatformsAside = [&] {
        for (auto* sprite : childrenOf<Sprite>(jumper->parent()))
            sprite->setX(sprite == jumper ? 160 : -100);
        for (const auto& [cloud, start] : clouds)
            cloudsMoved = cloudsMoved || cloud->y() != start;
        return !way::isPlaying();
    };
    ASSERT_TRUE(player.waitFor(putPlatformsAside));
    EXPECT_TRUE(cloudsMoved) << "the clouds follow the climbing jumper";
    // The score is twice the greatest height, 2 * 677 = 1354. The game ends once the jumper has
    // dropped about 480 points from there; the leeway covers the last frame's fall.
    EXPECT_EQ(game->score(), 1354);
    EXPECT_NEAR(jumper->y(), 677 - 480, 16);
}

TEST_F(Arcade, TheArrowKeysOrTheMouseSteerTheJumperRoundTheEdges) {
    // Opened without start(), so the tilt is shown to work before the play has begun.
    player.open("MiniGameJumpScene");
    player.step();
    const auto* jumper = findNode<Jumper>();
    DesktopMotion motion;

    motion.setArrows(1);
    player.tilt(motion.reading(0).x);
    player.step();
    EXPECT_GT(jumper->x(), 160);
    // Steered to the right from 160, the jumper leaves at 320 and comes back in at 0.
    EXPECT_TRUE(player.waitFor([&] { return jumper->x() == 0; }, 2));

    motion.setArrows(0);
    // A pointer left of the middle steers left. From 0 that leads round the other edge to 320
    // almost at once.
    motion.movePointer({0.2, 0.5}, 1);
    player.tilt(motion.reading(1).x);
    EXPECT_TRUE(player.waitFor([&] { return jumper->x() == 320; }, 0.1));
}

TEST_F(Arcade, TheBirdClimbsWhileHeldUpToTheCeilingAndEndsOnTheGround) {
    start("MiniGameBirdFlyScene");
    const auto* bird = findNode<Bird>();
    player.down({160, 20});
    const float before = bird->y();
    player.step(10);
    // 25 points in 10 frames, so the climb is 2.5 a frame.
    EXPECT_FLOAT_EQ(bird->y() - before, 25);
    // The finger is never lifted, so the bird has to come down although it is held.
    EXPECT_TRUE(player.waitFor([] { return !way::isPlaying(); }, 3));
    EXPECT_LT(bird->y(), 50);
}

TEST_F(Arcade, AStarGivesTheBirdTimeAndADarkCloudDropsIt) {
    start("MiniGameBirdFlyScene");
    flyInto(BirdFlyElement::Kind::Star);
    EXPECT_TRUE(showsText("22"));

    flyInto(BirdFlyElement::Kind::DarkCloud);
    const int score = game->score();
    // After the dark cloud a held finger no longer lifts the bird, which reaches the ground
    // without scoring any more.
    player.down({160, 20});
    EXPECT_TRUE(player.waitFor([] { return !way::isPlaying(); }, 1.5));
    EXPECT_EQ(game->score(), score);
    EXPECT_EQ(timesHeard("boom.mp3"), 1);
}

// Balloons come in low and rise, one to three points a frame, from before they come into view.
TEST_F(Arcade, BalloonsRiseAsTheyComeOn) {
    start("MiniGameBirdFlyScene");
    auto* bird = findNode<Bird>();
    BirdFlyElement* balloon = nullptr;
    // Goes on from wave to wave until the first element found is a balloon; the check after the
    // loop stops the test if none came.
    for (int tries = 0; tries < 50 && !balloon; ++tries) {
        bird->setPosition({bird->x() + 6000, 370});
        player.step();
        if (auto* element = findNode<BirdFlyElement>(); element->isBalloon())
            balloon = element;
    }
    ASSERT_TRUE(balloon);
    const float before = balloon->y();
    player.step(10);
    EXPECT_THAT(balloon->y() - before, testing::AllOf(testing::Ge(10), testing::Le(30)));
}

TEST_F(Arcade, OutOfTimeTheBirdCannotBeHeldUp) {
    start("MiniGameBirdFlyScene");
    auto* bird = findNode<Bird>();
    // The heavy balloons use up the time, yet the game is still being played after each: running
    // out takes away the lift and does not end the round by itself.
    for (int i = 0; i < 7; ++i) {
        flyInto(BirdFlyElement::Kind::HeavyBalloon);
        ASSERT_TRUE(way::isPlaying());
    }
    bird->setY(100);
    player.wait(0.35);
    player.down({160, 20});
    player.wait(0.2);
    EXPECT_LT(bird->y(), 175);
}

TEST_F(Arcade, ACatchScoresWhenItReachesTheBoatAndAFishIsReplaced) {
    start("MiniGameFishingScene");
    auto* fish = findNode<FishTag>();
    // A fish narrower than 50 points is worth 2, a wider one 5.
    const int points = fish->width() < 50 ? 2 : 5;
    hook(fish);
    // At this moment the fish is on the hook but not yet at the boat, so nothing has been scored.
    player.wait(1.9);
    EXPECT_EQ(game->score(), 0);
    player.wait(1.5);
    EXPECT_EQ(game->score(), points);
    // The fish that was caught has been replaced, which makes five again.
    EXPECT_EQ(childrenOf<FishTag>(game).size(), 5u);

    player.untilShown(MiniGameUtil::getFishingPath("beike2.png"));
    // Clears the other fish out of the hook's way, so that the shell is the catch.
    for (auto* other : childrenOf<FishTag>(game))
        other->setY(-200);
    hook(findPicture(MiniGameUtil::getFishingPath("beike2.png"))->node);
    player.wait(3);
    EXPECT_EQ(game->score(), points + 10);
}

TEST_F(Arcade, FishComeFromEitherSideAsOftenFacingTheWayTheySwim) {
    player.launch();
    constexpr int kFish = 2000;
    int fromTheRight = 0;
    for (int i = 0; i < kFish; ++i) {
        const auto* fish = make<FishTag>(Fishery{}, 1 + i % 16, 330);
        // A new fish waits just outside the screen, past 320 or below 0, and its side tells which
        // way it will swim.
        const bool right = fish->x() > 320;
        ASSERT_TRUE(right || fish->x() < 0);
        ASSERT_EQ(fish->scaleX(), right ? 1 : -1) << "the pictures face left";
        fromTheRight += right;
    }
    // Allows 1000 give or take 100. The standard deviation for 2000 even chances is about 22, so
    // chance alone hardly ever breaks this.
    EXPECT_NEAR(fromTheRight, kFish / 2, kFish / 20);
}

TEST_F(Arcade, AGoldenFishGivesFiveSecondsAndTheReelSoundsAgainAfterAPause) {
    start("MiniGameFishingScene");
    Node* golden = nullptr;
    int frames = 0;
    ASSERT_TRUE(player.waitFor([&] {
        ++frames;
        // Looked for afresh each frame, since a fish seen earlier may be gone. It must be on the
        // screen while the hook hangs straight.
        golden = nullptr;
        for (auto* fish : childrenOf<FishTag>(game))
            if (fish->shownPicture().find('_') != std::string_view::npos && fish->x() > 0 && fish->x() < 320)
                golden = fish;
        return golden && findNode<FishHook>()->rotation() == 0;
    }));
    hook(golden);
    player.step();
    EXPECT_TRUE(shows(MiniGameUtil::getFishingPath("j5s.png")));

    player.tap(MiniGameUtil::getUICommonPath("pause1.png"));
    player.wait(1);
    // Counts the sound of the cast, which is not heard again during the pause. Counting also
    // empties the list, so the next count is of the sound after going on.
    EXPECT_EQ(timesHeard("lagan.mp3"), 1);
    player.tap(MiniGameUtil::getUICommonPath("x1.png"));
    player.until("MiniGameFishingScene");
    player.step(3);
    EXPECT_EQ(timesHeard("lagan.mp3"), 1);

    player.waitFor([&] { return ++frames, !way::isPlaying(); }, 40);
    // Only frames inside the two waits are counted. The 25 or more spent in hook() and in single
    // steps are missing, which puts the figure nearly half a second under the true length of the
    // round.
    EXPECT_NEAR(frames / 60.0, 34.5, 0.5);
}

TEST(BrickLayouts, HoldTheirBricks) {
    for (const auto& [layout, count] : {std::pair{0, 114}, {1, 114}, {2, 109}})
        EXPECT_EQ(std::ssize(breakout::bricksOf(layout)), count);
}

TEST_F(Arcade, ABallIsLostAtThePaddlesSide) {
    start("MiniGameBreakOutScene");
    player.drag({10, 60}, {310, 60}, 0.1);
    const Rect paddle = findPicture(MiniGameUtil::getBreakOutPath("hengtiao.png"))->box;
    // The finger goes to 310, but the paddle stops with its right edge at 304.
    EXPECT_FLOAT_EQ(paddle.right(), 304);
    // At the paddle's side, halfway up, the ball is already too low to be hit back.
    findNode<Ball>()->setPosition({paddle.x, paddle.center().y});
    player.step();
    EXPECT_FALSE(way::isPlaying());
}

TEST_F(Arcade, ABallAndAPaddleWiderThanTheCourtStandAgainstItsRightWall) {
    constexpr auto path = MiniGameUtil::getBreakOutPath;
    start("MiniGameBreakOutScene");
    const float across = breakout::kColumns * pictures().sizeOf(path("zhuankuai1.png")).width;
    // The court is centred in the window, so its right wall is at (width + across) / 2. Half of
    // the 400 points taken off gives the centre of a thing that touches that wall.
    const float held = (MiniGame::kWidth + across) / 2 - 200;
    Node* paddle = findPicture(path("hengtiao.png"))->node.get();
    Ball* ball = findNode<Ball>();
    for (Node* wide : {paddle, static_cast<Node*>(ball)})
        wide->setSize({400, wide->height()});
    // With no room to move, a drag either way leaves both in the same place.
    for (const float towards : {-100, 100}) {
        player.drag({160, 60}, {160 + towards, 60}, 0.1);
        EXPECT_FLOAT_EQ(paddle->x(), held) << towards;
        EXPECT_FLOAT_EQ(ball->x(), held) << towards;
    }
}

TEST_F(Arcade, PickUpsBringABallAndARocketThatAHighTouchFires) {
    constexpr auto path = MiniGameUtil::getBreakOutPath;
    start("MiniGameBreakOutScene");
    // Drops every pick-up onto the paddle at once, and the next frame collects them.
    for (auto* pickUp : childrenOf<PropElement>(game))
        pickUp->drop({160, 40});
    player.step();
    EXPECT_EQ(childrenOf<Ball>(game).size(), 2u);

    // Never satisfied, so it runs for the full time. Each frame puts the balls back where they hit
    // no brick and cannot be lost, which leaves the rocket as the only source of points.
    const auto waitWithBallsHeld = [&](double seconds) {
        player.waitFor(
            [&] {
                for (auto* ball : childrenOf<Ball>(game))
                    ball->setPosition({160, 100});
                return false;
            },
            seconds);
    };
    // Ten points lower than the touch that fires, this one leaves the rocket on the paddle and the
    // score at 0.
    player.tap({160, 140});
    waitWithBallsHeld(4);
    EXPECT_TRUE(shows(path("daoju2.png")) && game->score() == 0);
    player.tap({160, 150});
    waitWithBallsHeld(4);
    EXPECT_TRUE(!shows(path("daoju2.png")) && game->score() > 5);
}

TEST_F(Arcade, TheLadderScoresItsStepsAndEveryBombCanBePassed) {
    start("MiniGameJumpLadderScene");
    climb({1, 2});
    EXPECT_EQ(game->score(), 3);
    // Reacts in 0.05 seconds and makes no mistakes, so a bomb that went off would be one that
    // could not be passed.
    way::Skill perfect{.reaction = 0.05, .errorRate = 0};
    way::playJumpLadder(player, perfect);
    EXPECT_EQ(timesHeard("boom.mp3"), 0);
    EXPECT_GT(game->score(), 120);
    // Props that have been passed are taken away, or their number would grow with the score.
    EXPECT_LE(childrenOf<LadderProp>(findNode<LadderProp>()->parent()).size(), 8u);
}

TEST_F(Arcade, TheFifthStepBlowsUpAndEndsTheLadderOnce) {
    start("MiniGameJumpLadderScene");
    // Reaches steps 2 and 4, then the bomb on step 5. The last jump comes too late to count, so
    // the score stays at 4.
    climb({2, 2, 1, 1});
    // Longer than the clock runs, so its end would put up a second panel if the blast had not
    // already closed the game.
    player.wait(31);
    EXPECT_EQ(game->score(), 4);
    EXPECT_EQ(timesHeard("boom.mp3"), 1);
    EXPECT_EQ(shownStartingWith(MiniGameUtil::getUICommonPath("gameOver")).size(), 1u);
}

TEST_F(Arcade, ABlastThatEndsAsTheTimeRunsOutShowsOnePanel) {
    // Tried a frame later each time, so that one blast ends on the clock's last frame.
    for (int early = 40; early > 25; --early) {
        start("MiniGameJumpLadderScene");
        int frames = 0;
        // Counts the frames that climb() uses too, so the step below ends exactly early frames
        // before frame 1800, however long the jumps took.
        player.afterEachStep = [&] { ++frames; };
        climb({2, 2});
        player.step(1800 - early - frames);
        climb({1});
        // The callback refers to a local of this round and must not outlive it.
        player.afterEachStep = nullptr;
        player.wait(1);
        ASSERT_EQ(timesHeard("boom.mp3"), 1);
        ASSERT_EQ(shownStartingWith(MiniGameUtil::getUICommonPath("gameOver")).size(), 1u) << early;
    }
}

TEST(EndlessStrips, CoverTheWindowHoweverFarTheyHaveScrolled) {
    Player player(withPixels());
    player.launch();
    auto* strip = make<EndlessStrip>(MiniGameUtil::getJumpPath("bj1.png"), EndlessStrip::Direction::Up);
    director().pushScene(Scene::create(strip));
    player.step();
    const Color bottom = player.colorAt({5, 5}), top = player.colorAt({5, 475});
    // A whole number of strip heights, so the same parts of the picture must show at the same
    // places. A gap or a shift would change one of the two colours.
    strip->setY(-1000 * strip->height());
    EXPECT_EQ(player.colorAt({5, 5}), bottom);
    EXPECT_EQ(player.colorAt({5, 475}), top);
}
