/*
 * Runs actions on one node while the test moves time on by hand, then checks the node and the
 * words that the actions noted on the way. The order and number of those words show when each
 * callback ran and that none ran twice.
 */
#include "Stage.h"
#include "engine/action/Actions.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

class Actions : public Stage {
protected:
    Action say(std::string word) { return call(node, note(std::move(word))); }

    Node* node = scene->addChild(Node::create());
};

TEST_F(Actions, ASequenceKeepsExactTimeOverManyRounds) {
    const auto pulse = sequence(scaleTo(0.25f, 1.2f), scaleTo(0.15f, 1));
    node->run(forever(sequence(delay(1.5f), pulse, pulse, say("round"))));
    // A round lasts 1.5 + 2 * (0.25 + 0.15) = 2.3 s, or 138 steps at 60 a second. One step short
    // of 100 rounds there must be 99 words, so even one step of drift over all the rounds fails.
    step(138 * 100 - 1);
    EXPECT_EQ(events.size(), 99u);
    step();
    EXPECT_EQ(events.size(), 100u);
    EXPECT_EQ(node->scale(), 1);
}

TEST_F(Actions, EveryCallHappensOnceHoweverTheyAreNested) {
    // The delay of 0.001 s is shorter than a step, and the elastic easing swings past its end and
    // back, yet "b" and "d" must each be said once.
    node->run(sequence(together(say("a"), sequence(delay(0.001f), say("b")), delay(0.5f)),
                       repeat(2, say("c")), eased(ease::elasticOut, sequence(delay(0.5f), say("d"))),
                       repeat(0, say("never")), say("e")));
    wait(2);
    EXPECT_THAT(events, ElementsAre("a", "b", "c", "c", "d", "e"));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, ACallbackMayStopItsOwnRunAndStartAnother) {
    // Stops the very run that is calling it, so "stopped" is not said. The new run starts at 1 s,
    // speaks at 2 s and ends as the node is removed.
    const auto restart = [this] {
        node->stopAllActions();
        node->run(sequence(delay(1), say("second"), removeSelf(), say("after removal")), 7);
    };
    node->run(sequence(delay(1), call(node, restart), say("stopped")));
    wait(1.5f);
    EXPECT_TRUE(node->isRunning(7));
    wait(0.5f);
    EXPECT_THAT(events, ElementsAre("second"));
}

TEST_F(Actions, RelativeMovesAddUpAndTurnsTakeTheShortWay) {
    node->setRotation(350);
    node->run(together(moveBy(1, {10, 0}), jumpBy(1, {0, 10}, 30, 1), rotateTo(1, 10)));
    wait(0.5f);
    // Halfway, the move gives (5, 0) and the jump (0, 5) plus its full height of 30. The turn from
    // 350 to 10 goes 20 degrees through 0, not 340 back.
    EXPECT_LT(distance(node->position(), {5, 35}), 1e-3f);
    EXPECT_NEAR(node->rotation(), 0, 1e-3f);
    wait(0.5f);
    EXPECT_LT(distance(node->position(), {10, 10}), 1e-3f);
}

TEST_F(Actions, OneStartedByATimerShowsItsBeginningInTheSameFrame) {
    scene->scheduleOnce("fade", 0, {node, [this] { node->run(fadeIn(1)); }});
    step();
    // Without this the node would show for one frame at full opacity before it fades in.
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Actions, FollowKeepsTheWindowInsideTheBoundary) {
    auto* jumper = node->addChild(Node::create());
    node->run(follow(jumper, {0, 0, 320, 2000}, {160, 192}));
    // The camera is 192 less the height, within limits: 192 - 1000 = -808. At 50 it would be 142
    // and stops at 0; at 1990 it would be -1798 and stops at -1520, where a window 480 high meets
    // the top at 2000.
    for (const auto& [height, camera] : {std::pair{50, 0}, {1000, -808}, {1990, -1520}}) {
        jumper->setPosition({20, height});
        step();
        EXPECT_EQ(node->position(), Point(0, camera));
    }
}

TEST(Easings, RunFromZeroToOneWithoutALeap) {
    for (const Easing easing :
         {ease::in(2), ease::out(1.5f), ease::inOut(2.5f), ease::sineIn, ease::sineOut, ease::sineInOut,
          ease::exponentialIn, ease::exponentialOut, ease::exponentialInOut, ease::backIn, ease::backOut,
          ease::backInOut, ease::bounceOut, ease::elasticOut})
        for (float i = 0; i < 1000; ++i)
            ASSERT_NEAR(easing(i / 1000), easing((i + 1) / 1000), 0.02f);
}

} // namespace
} // namespace engine
