/*
 * Checks how long nodes live, where they are placed, in which order they draw and when their
 * timers fire. Callbacks from note() write into the Stage's events while step() and wait() move
 * game time on, so order and timing can be read off a list of words. Weak watches a node without
 * keeping it alive, Ref holds it.
 */
#include "Stage.h"
#include "engine/action/Actions.h"
#include "engine/core/Notices.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Nodes = Stage;
using Timers = Stage;

TEST_F(Nodes, LiveToTheEndOfTheFrameUnlessSomethingHoldsThem) {
    const Weak<Node> loose = Node::create();
    const Weak<Node> child = scene->addChild(Node::create());
    const Weak<Node> grandchild = child->addChild(Node::create());
    const Ref<Node> held = Node::create();
    const Weak<Node> watched = held.get();
    EXPECT_TRUE(loose);
    step();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(watched);

    // Leaving the parent does not end the child at once, and until the step is over it still keeps
    // its own children.
    child->removeFromParent();
    EXPECT_TRUE(grandchild);
    step();
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
}

TEST_F(Nodes, CallbacksAndObserversEndWithTheirOwner) {
    auto* room = scene->addChild(Node::create());
    auto* pet = scene->addChild(Node::create());
    // The sequence runs on pet, so the part owned by room is skipped once room is gone and the
    // rest still follows.
    pet->run(sequence(delay(1), call(room, note("room")), call(pet, note("pet"))));
    notices().observe("fed", {room, note("noticed")});
    // The same owner asking for the same notice again changes nothing.
    notices().observe("fed", {room, note("noticed twice")});
    notices().post("fed");

    room->removeFromParent();
    wait(2);
    notices().post("fed");
    EXPECT_THAT(events, ElementsAre("noticed", "pet"));
}

TEST_F(Nodes, ArePlacedFromTheParentsCornerAndTurnClockwise) {
    auto* layer = scene->addChild(Layer::create());
    layer->setScale(0.5f); // About the centre of the 320 x 480 window.
    auto* box = layer->addChild(Sprite::create());
    box->setSize({40, 20});
    box->setPosition({100, 100});
    // The middle of the top edge, 10 above the centre, turns to (110, 100) in the layer. Halved
    // about (160, 240), that is (135, 170) in the window.
    box->setRotation(90);

    // The middle of its top edge now points right.
    EXPECT_LT(distance(box->toWorld({20, 20}), {135, 170}), 1e-3f);
    EXPECT_LT(distance(box->toLocal({135, 170}), {20, 20}), 1e-3f);
    // Measured in the layer's units, before its scale: the height of 20 now lies across.
    EXPECT_NEAR(box->boundingBox().width, 20, 1e-3f);
    // A scale of 0 cannot be undone, so not even the box's own position counts as inside.
    box->setScale(0);
    EXPECT_FALSE(box->containsWorldPoint(box->worldPosition()));
}

TEST(Rects, HoldAPointOnTheirNearestEdgeAndOnTheFarOneWhereTheyCross) {
    const Rect narrow{10, 20, -4, 30}; // From 10 to 6 across, and 20 to 50 up.
    // The far edge has the last word: 0 is raised to 10, then lowered to 6.
    EXPECT_EQ(narrow.hold({0, 0}), Point(6, 20));
    EXPECT_EQ(narrow.hold({8, 35}), Point(6, 35));
    EXPECT_EQ(narrow.hold({12, 60}), Point(6, 50));
    EXPECT_EQ((Rect{0, 0, 10, 10}.hold({4, 12})), Point(4, 10));
}

TEST_F(Nodes, DrawByZThenInOrderOfAdding) {
    // Notes its draw instead of painting, so the list is the draw order.
    struct Marker : Node {
        explicit Marker(Callback<> drawn) : drawn(std::move(drawn)) {}
        void draw(Canvas&, const Transform&) override { drawn(); }
        Callback<> drawn;
    };
    auto* parent = scene->addChild(make<Marker>(note("parent")));
    parent->addChild(make<Marker>(note("high")), 5);
    auto* raised = parent->addChild(make<Marker>(note("raised")));
    parent->addChild(make<Marker>(note("first")));
    parent->addChild(make<Marker>(note("second")));
    parent->addChild(make<Marker>(note("behind")), -1);
    parent->addChild(make<Marker>(note("hidden")))->setVisible(false);
    raised->setZ(5);
    director().draw();
    EXPECT_THAT(events, ElementsAre("behind", "parent", "first", "second", "high", "raised"));
}

TEST_F(Timers, DueTogetherFireInTheOrderSetAndAPendingOneOnlyChangesItsInterval) {
    scene->scheduleOnce("a", 5, note("a"));
    scene->scheduleOnce("b", 0.1f, note("b"));
    // The first callback stays, and so does its place before b. Just the 5 becomes 0.1, so both
    // fall due together.
    scene->scheduleOnce("a", 0.1f, note("a replaced"));
    step(5);
    EXPECT_THAT(events, IsEmpty());
    wait(6);
    EXPECT_THAT(events, ElementsAre("a", "b"));
}

TEST_F(Timers, AOneShotCanSetItselfAgainForTheNextStep) {
    int calls = 0;
    Callback<> again;
    again = Callback<>::unowned([&] {
        ++calls;
        // Set while it fires, it waits for the next step even at 0 seconds: one direct call and
        // three steps make 4.
        scene->scheduleOnce("again", 0, again);
    });
    again();
    step(3);
    EXPECT_EQ(calls, 4);
}

TEST_F(Timers, AndActionsWaitOffStageAndEndWithCleanUp) {
    const Ref<Node> node = Node::create();
    node->schedule("tick", 1, note("tick"));
    node->run(moveBy(4, {40, 0}));
    scheduler().scheduleOnce("free", 1, {node.get(), note("free")});
    // Off stage the tick and the move stand still, while a timer set at the scheduler itself runs
    // on.
    wait(2);
    EXPECT_THAT(takeEvents(), ElementsAre("free"));

    scene->addChild(node);
    wait(1);
    // Detaching halts the tick and the move, at 10 of 40, but keeps them. Another second on stage
    // brings the second tick and x to 20.
    node->detach();
    wait(5);
    scene->addChild(node);
    wait(1);
    // This also cleans up, so adding the node again revives neither the tick nor the move. The Ref
    // keeps the node itself alive.
    node->removeFromParent();
    scene->addChild(node);
    wait(5);
    EXPECT_THAT(events, ElementsAre("tick", "tick"));
    EXPECT_FLOAT_EQ(node->x(), 20);
}

} // namespace
} // namespace engine
