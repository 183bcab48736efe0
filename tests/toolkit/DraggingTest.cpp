/*
 * Puts touches and accelerometer readings into a bare scene and checks how the toolkit's draggable
 * things answer. The fixture is the delegate of the tools, the shaken bottle and the items bar,
 * and its callbacks add words to the list of events. A test makes its objects, sends touches or
 * lets time pass, then compares places and events. The objects have no pictures, so their sizes
 * are set by hand, and the places follow from those sizes.
 */
#include "engine/Stage.h"
#include "engine/input/TouchDispatcher.h"
#include "support/LoggedErrors.h"
#include "toolkit/Build.h"
#include "toolkit/ItemsBarSprite.h"
#include "toolkit/MovableButton.h"
#include "toolkit/VXShakeAccelerateSprite.h"
#include "toolkit/VXTouchableButton.h"
#include "toolkit/VXTouchableSprite.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

namespace {

// Places come out of scaling and subtraction in floats, so they are compared by distance, not for
// equality.
void expectNear(Point actual, Point expected) {
    EXPECT_LT(distance(actual, expected), 0.01) << actual.x << ", " << actual.y;
}

class Tools : public Stage,
              public VXTouchableSpriteDelegate,
              public VXShakeAccelerateSpriteDelegate,
              public ItemsBarSpriteDelegate {
protected:
    /// The tools have no pictures in this package, nor have the shake hint's arrows. Any other error fails.
    ~Tools() override {
        // Runs after each test's body, while the record of errors still exists. The line without a
        // name comes from sprites made with an empty file name.
        EXPECT_THAT(missingPictures.lines,
                    Each(AnyOf("cannot read ", "cannot read tool_jt_1.png", "cannot read tool_jt_2.png")));
    }

    VXTouchableSprite* makeTool(Size size) {
        // An empty name gives a sprite without a picture, and so without a size of its own to be
        // touched by.
        auto* tool = VXTouchableSprite::spriteWithFileName({}, this);
        tool->setSize(size);
        return tool;
    }
    template <class T>
    T* addSized(T* node, Point at) {
        node->setSize({40, 40});
        return addAt(scene.get(), node, at);
    }
    ItemsBarSprite* addBar(int items, ItemsBarSprite::ScrollType type) {
        // The bar is 300 wide around x = 160, so it begins at 10 and has room for three items of
        // 100.
        auto* bar = addAt(scene.get(), ItemsBarSprite::createWithSize({300, 60}), {160, 40});
        bar->setDelegate(this);
        bar->setAllItemsCount(items);
        bar->setScrollType(type);
        // Comes last, since the bar asks its delegate for the items, and needs their count and the
        // way of scrolling by then.
        bar->reloadData();
        return bar;
    }
    /// The items that the bar has come to rest with, from left to right.
    static std::vector<int> settled(ItemsBarSprite* bar) {
        wait(1.1f);
        std::vector<int> slots(bar->children().size(), -1);
        // Items at rest stand at 50, 150 and 250, which gives slots 0, 1 and 2. A child that is
        // hidden or still between places leaves a -1, so the comparison with the expected items
        // fails.
        for (Node* item : bar->children())
            if (item->isShown() && std::fmod(item->x(), 100) == 50)
                slots.at(static_cast<int>(item->x()) / 100) = item->tag();
        return slots;
    }

    void didStartMovingSprite(VXTouchableSprite*) override { events.push_back("start"); }
    void didMoveSprite(VXTouchableSprite*) override { events.push_back("move"); }
    void didEndMovingSprite(VXTouchableSprite*) override { events.push_back("end"); }
    void startOrResumeShakeOutFlour(VXShakeAccelerateSprite*) override { events.push_back("shake"); }
    Node* itemsBarItemAtIndex(ItemsBarSprite*, int index) override {
        auto* item = makeTool({50, 50});
        item->setTag(index);
        return item;
    }

    LoggedErrors missingPictures;
};

TEST_F(Tools, AToolStaysUnderTheFingerInAScaledParent) {
    auto* desk = scene->addChild(Node::create());
    desk->setScale(2);
    // At scale 2 the tool's {50, 50} is {100, 100} in the scene. The finger takes it 10 to the
    // right of that and keeps this distance, so {210, 160} brings the tool to {200, 160}.
    auto* tool = addAt(desk, makeTool({40, 40}), {50, 50});
    touch(Began, {110, 100});
    touch(Moved, {210, 160});
    touch(Ended, {210, 160});
    expectNear(tool->worldPosition(), {200, 160});
    EXPECT_THAT(takeEvents(), ElementsAre("start", "move", "end"));

    desk->setVisible(false);
    tap({200, 160});
    EXPECT_THAT(events, IsEmpty());
}

// The tool is 20 by 10, but it answers up to 15 from its centre both ways: 16 to the side misses,
// and 14 by 14 hits.
TEST_F(Tools, ASmallToolIsThirtyPointsToTheFinger) {
    addAt(scene.get(), makeTool({20, 10}), {100, 100});
    tap({116, 100});
    EXPECT_THAT(events, IsEmpty());
    tap({114, 114});
    EXPECT_THAT(events, ElementsAre("start", "end"));
}

TEST_F(Tools, OtherFingersDoNotDisturbADrag) {
    auto* tool = addAt(scene.get(), makeTool({40, 40}), {100, 100});
    touch(Began, {100, 100});
    // One finger lands off the tool and the next on it. The second one's lifting must not end the
    // drag, which belongs to the first finger.
    touch(Began, {300, 300}, 1);
    touch(Began, {105, 105}, 2);
    touch(Ended, {105, 105}, 2);
    touch(Moved, {150, 100});
    touch(Ended, {150, 100});
    expectNear(tool->position(), {150, 100});
    EXPECT_THAT(events, ElementsAre("start", "move", "end"));
}

// The first touch gives only a start, for neither its move nor its end is reported. The second
// gives a start and, when it is cancelled, an end.
TEST_F(Tools, ALockedToolReportsOnlyTheStartAndACancel) {
    auto* tool = addAt(scene.get(), makeTool({40, 40}), {100, 100});
    tool->setcanMove(false);
    touch(Began, {100, 100});
    touch(Moved, {110, 100});
    touch(Ended, {110, 100});
    touch(Began, {100, 100}, 1);
    touchDispatcher().cancelAll();
    expectNear(tool->position(), {100, 100});
    EXPECT_THAT(events, ElementsAre("start", "start", "end"));
}

TEST_F(Tools, AShakeIsOneAndAHalfGOnAnyAxis) {
    auto* bottle = scene->addChild(VXShakeAccelerateSprite::spriteWithFileName({}, this));
    const auto reports = [this](Acceleration reading) {
        director().post(reading);
        // The first two steps let the reading arrive, and their reports are thrown away. Of the
        // three that follow, each gives one report while the reading counts as a shake.
        step(2);
        events.clear();
        step(3);
        return takeEvents().size();
    };
    // Together the axes come to about 1.8, yet nothing is reported: each axis is measured by
    // itself.
    EXPECT_EQ(reports({1.49, 0, -1}), 0u);
    EXPECT_EQ(reports({1.5, 0, 0}), 3u);
    EXPECT_EQ(reports({0, -1.6, 0}), 3u);

    bottle->setAccelerometerEnabled(false);
    EXPECT_EQ(reports({0, 0, -1}), 0u);
    bottle->setAccelerometerEnabled(true);
    step(2);
    EXPECT_THAT(events, IsEmpty()) << "the old shake does not count again";
}

TEST_F(Tools, AShakeHintNeedsAParentAndATapEndsIt) {
    auto* bottle = VXShakeAccelerateSprite::spriteWithFileName({}, this);
    // The bottle is in no scene yet, so the hint has nowhere to put its arrow; the scene then
    // holds the bottle alone.
    bottle->startAccelerateTipAction();
    addSized(bottle, {100, 100})->setTouchEnabled(true);
    EXPECT_EQ(scene->children().size(), 1u);

    bottle->startAccelerateTipAction();
    const Node* arrow = scene->children().back();
    step(40);
    EXPECT_EQ(arrow->y(), 108 - 20) << "thirty points down from its place, and ten back up";

    // This tap is outside the 40-point bottle. The two taps together bring a single report.
    tap({200, 200});
    tap({100, 100});
    EXPECT_THAT(events, ElementsAre("shake"));
    EXPECT_FALSE(arrow->isVisible());
}

// One page back from item 0 is 7 - 3 = 4. The three calls that follow all count, even those made
// while the bar is still moving: 4 + 9 = 13, and round the seven items that is 6.
TEST_F(Tools, TheBarPagesRoundInBothDirections) {
    auto* bar = addBar(7, ItemsBarSprite::ScrollType::Page);
    bar->showPreItem();
    EXPECT_THAT(settled(bar), ElementsAre(4, 5, 6));
    bar->showNextItem();
    wait(0.2f);
    bar->showNextItem();
    bar->showNextItem();
    EXPECT_THAT(settled(bar), ElementsAre(6, 0, 1));
}

TEST_F(Tools, TheBarShiftsRoundOneItemAtATime) {
    auto* bar = addBar(7, ItemsBarSprite::ScrollType::OneByOne);
    bar->showPreItem();
    EXPECT_THAT(settled(bar), ElementsAre(6, 0, 1));
    bar->showNextItem();
    EXPECT_THAT(settled(bar), ElementsAre(0, 1, 2));
}

TEST_F(Tools, AnErasedItemIsLetGoAndTheOthersCloseUp) {
    auto* bar = addBar(7, ItemsBarSprite::ScrollType::Page);
    // Held weakly, so that the test itself does not keep the item alive and can see that the bar
    // has let it go.
    const Weak erased = bar->getItemAtIndex(1);
    bar->eraseItem(erased.get());
    // The tags are still those of the first loading, so the gap at 1 shows which item went.
    EXPECT_THAT(settled(bar), ElementsAre(0, 2, 3));
    EXPECT_FALSE(erased);
    EXPECT_EQ(bar->getAllItemsCount(), 6);
}

TEST_F(Tools, AShortBarShowsWhatItHasAndADisabledOneGivesNothing) {
    auto* bar = addBar(2, ItemsBarSprite::ScrollType::Page);
    // Both items fit, so there is no other page to go to and the bar stays as it is.
    bar->showNextItem();
    EXPECT_THAT(settled(bar), ElementsAre(0, 1));

    bar->setEnabled(false);
    // The first item's centre: the bar's left edge at 10 and 50 within the bar.
    tap({60, 40});
    EXPECT_THAT(events, IsEmpty());
    bar->setEnabled(true);
    tap({60, 40});
    EXPECT_THAT(events, ElementsAre("start", "end"));
}

TEST_F(Tools, AMovableButtonKeepsItsGripUntilItIsLetGo) {
    addButton(scene, {}, {40, 400}, Callback<Node*>::unowned(note("elsewhere")))->setSize({40, 40});
    auto* knob = addSized(make<Pintra::MovableButton>(), {100, 100});
    knob->setMovable(true);
    touch(Began, {110, 100});
    touch(Moved, {160, 150});
    // Ends the drag though the finger is still down. The move to {200, 200} no longer counts, and
    // the knob stays at {150, 150}; the next touch can drag it again.
    knob->setEndTouching(true);
    touch(Moved, {200, 200});
    touch(Ended, {200, 200});
    expectNear(knob->position(), {150, 150});

    touch(Began, {150, 150});
    touch(Moved, {120, 150});
    expectNear(knob->position(), {120, 150});
    touch(Ended, {120, 150});

    tap({40, 400});
    EXPECT_THAT(events, ElementsAre("elsewhere")) << "a touch off the knob is not its own";
}

// A listener that acts on the release hears it even when the touch is cancelled: Ended comes first
// and Cancelled after it, and the sticker stays where the finger had brought it.
TEST_F(Tools, ADraggedWidgetIsReleasedBeforeItIsCancelled) {
    auto* sticker = addSized(vx::VXTouchableButton::create({}), {100, 100});
    std::vector<WidgetEvent> heard;
    sticker->addTouchEventListener(
        {sticker, [&](WidgetButton*, WidgetEvent event) { heard.push_back(event); }});
    touch(Began, {110, 100});
    touch(Moved, {210, 150});
    touchDispatcher().cancelAll();
    expectNear(sticker->position(), {200, 150});
    EXPECT_THAT(heard, ElementsAre(WidgetEvent::Began, WidgetEvent::Moved, WidgetEvent::Ended,
                                   WidgetEvent::Cancelled));
}

} // namespace
