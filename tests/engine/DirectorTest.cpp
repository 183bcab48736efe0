/*
 * Checks when scenes change and which nodes get a touch. Witness nodes write their calls into the
 * events list of the Stage fixture, and the tests compare that list after steps, waits and taps.
 * takeEvents() starts the list afresh, while a look at events leaves it as it is, so the next
 * check would see the old entries too.
 */
#include "Stage.h"
#include "engine/action/Actions.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what happens to it.
class Witness : public Scene {
public:
    // The list is kept by reference, so it must outlive the node.
    Witness(std::string name, std::vector<std::string>* events) : name_(std::move(name)), events_(*events) {}

    bool touchBegan(const Touch&) override {
        say("began");
        // Runs after the note, so a callback that empties the list wipes this touch as well.
        onTouch();
        return claims;
    }
    void touchEnded(const Touch&) override { say("ended"); }
    void touchCancelled(const Touch&) override { say("cancelled"); }

    bool claims = true;
    Callback<> onTouch;

private:
    void onEnter() override { say("entered"); }
    void onTransitionFinished() override { say("settled"); }
    void onExit() override { say("left"); }
    void say(const char* what) { events_.push_back(name_ + " " + what); }

    std::string name_;
    std::vector<std::string>& events_;
};

class Witnessed : public Stage {
protected:
    Witness* witness(std::string name) { return make<Witness>(std::move(name), &events); }
    Witness* handler(std::string name, int priority, TouchMode mode) {
        auto* node = scene->addChild(witness(std::move(name)));
        node->takeTouches(priority, mode);
        // Drops what was noted so far, such as the node's own entering.
        events.clear();
        return node;
    }
};
using Scenes = Witnessed;
using Touches = Witnessed;

TEST_F(Scenes, ChangeBetweenStepsInTheOrderAsked) {
    scene->scheduleOnce("kept", 1, note("root timer"));
    director().pushScene(witness("a"));
    step();
    director().pushScene(witness("b"));
    wait(2);
    EXPECT_THAT(takeEvents(), ElementsAre("a entered", "a settled", "a left", "b entered", "b settled"));

    // Both wait for the step. The pop takes b off, the replacement puts c in a's place, and a is
    // not entered in between.
    director().popScene();
    director().replaceScene(witness("c"));
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("b left", "c entered", "c settled"));
    EXPECT_EQ(director().sceneCount(), 2);

    director().popScene();
    director().popScene(); // One too many.
    // The root scene is back. Its timer of 1 second did not fire during the wait of 2, when the
    // scene was covered.
    wait(1.1f);
    EXPECT_THAT(events, ElementsAre("c left", "root timer"));
}

TEST_F(Scenes, ATransitionCancelsAndIgnoresTouches) {
    handler("old", 0, TouchMode::Swallowing);
    touch(TouchPhase::Began, {10, 10});
    auto* next = witness("new");
    next->takeTouches(0);
    director().replaceScene(next, Transition::fade(0.3f));
    step();
    tap();
    // Sixteen steps in, the fade still runs with both scenes on stage, and the tap has reached
    // neither.
    step(15);
    EXPECT_THAT(takeEvents(), ElementsAre("old began", "old cancelled", "new entered"));
    step();
    tap();
    EXPECT_THAT(events, ElementsAre("old left", "new settled", "new began", "new ended"));
}

TEST_F(Scenes, WhatTheLeavingSceneAsksIsDroppedAndWhatTheNewOneAsksWaits) {
    const auto go = [this](std::string name) {
        return Callback<>::unowned([=, this] { director().pushScene(witness(name)); });
    };
    auto* next = Scene::create();
    scene->scheduleOnce("late", 0.1f, go("by timer"));
    // The callback belongs to next, which lives on, so a lost owner cannot be what silences it:
    // the request has to be dropped because its scene is leaving.
    scene->addChild(Node::create())->run(sequence(delay(0.1f), call(next, go("by action"))));
    next->scheduleOnce("early", 0.1f, go("wanted"));
    director().replaceScene(next, Transition::slideIn(0.3f, Edge::Left));
    wait(0.25f);
    EXPECT_THAT(events, IsEmpty());
    wait(1);
    EXPECT_THAT(events, ElementsAre("wanted entered", "wanted settled"));
    EXPECT_EQ(director().sceneCount(), 2);
}

TEST_F(Touches, GoByPriorityThenToTheNewestAndLastToAllTouchesHandlers) {
    handler("all", 0, TouchMode::AllTouches);
    // Priority 1 comes after 0. Claiming the touch here swallows it before "all" gets a turn.
    auto* wall = handler("wall", 1, TouchMode::Swallowing);
    handler("older", 0, TouchMode::Sharing);
    // By refusing the touch it neither swallows it nor hears of its end, so the handlers behind it
    // still get theirs.
    handler("newer", 0, TouchMode::Swallowing)->claims = false;
    tap();
    EXPECT_THAT(takeEvents(),
                ElementsAre("newer began", "older began", "wall began", "older ended", "wall ended"));

    wall->setTouchEnabled(false);
    tap();
    EXPECT_THAT(events, ElementsAre("newer began", "older began", "all began", "older ended", "all ended"));
}

TEST_F(Touches, HandlersMayComeAndGoDuringADispatch) {
    auto* doomed = handler("doomed", 1, TouchMode::Sharing);
    auto* first = handler("first", 0, TouchMode::Sharing);
    // handler() empties the list, so the "began" of first is wiped too. An empty list after the
    // tap then shows that doomed, removed before its turn, got nothing, that first heard no end,
    // and that added had to wait for the next touch.
    first->onTouch = {first, [&] {
                          doomed->removeFromParent();
                          first->removeFromParent();
                          handler("added", 2, TouchMode::Swallowing);
                      }};
    tap();
    EXPECT_THAT(events, IsEmpty());
    tap();
    EXPECT_THAT(events, ElementsAre("added began", "added ended"));
}

} // namespace
} // namespace engine
