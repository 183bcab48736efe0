/*
 * Drives the engine's controls and views with simulated touches, keys and frames, then checks what
 * they report, which picture they show and where they come to rest. Callbacks append words to one
 * shared list of events, and a test reads it with takeEvents between stretches, so that the next
 * check sees new words alone. A touch begun by a helper stays down until the test ends or cancels
 * it. Positions are in window points with the origin at the bottom left.
 */
#include "Stage.h"
#include "TestPackage.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/Dialog.h"
#include "engine/widget/Menu.h"
#include "engine/widget/Slider.h"
#include "engine/widget/TableView.h"
#include "engine/widget/WidgetButton.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

// The fixture is itself the delegate of the views that addView makes, so their scrolling lands in
// lastScrollWasDrag.
class Widgets : public Stage, public ScrollViewDelegate {
protected:
    Widgets() {
        // The size matters to the tests: a control 40 wide reaches 20 points to either side of its
        // centre.
        for (const char* name : {"up.png", "down.png", "off.png"})
            package.writePicture(name, 40, 40);
    }

    Callback<Node*> tapped(std::string word) { return Callback<Node*>::unowned(note(std::move(word))); }

    /// A button that notes every event.
    ControlButton* addButton(Node* parent, Point at) {
        auto* button = parent->addChild(ControlButton::create("up.png", "down.png", "off.png"));
        button->setPosition(at);
        // Counts through ControlEvent by number, from 0 to 4, so the words below must stand in the
        // order of the enumerators.
        int event = 0;
        for (const char* word : {"down", "drag in", "drag out", "up in", "up out"})
            button->on(static_cast<ControlEvent>(event++), tapped(word));
        return button;
    }

    /// The bottom 200 points of the window, onto content 1000 high.
    template <class View = ScrollView>
    View* addView() {
        auto* view = scene->addChild(View::create({320, 200}));
        // Content 1000 high in a view of 200 gives offsets from 0, with the content's bottom in
        // view, to 200 - 1000 = -800, with its top in view.
        view->setContentSize({320, 1000});
        view->setDelegate(this);
        return view;
    }
    void scrollViewDidScroll(ScrollView* view) override { lastScrollWasDrag = view->isTouchMoved(); }

    /// Puts a finger down and moves it a little at every step.
    static void drag(Point from, Point by, int steps) {
        // Each point is reckoned from the start, so the last one is from + by: 50 points in 5
        // steps from x 75 go over 85, 95, 105 and 115 to 125. The finger is left down.
        touch(Began, from);
        for (int i = 1; i <= steps; ++i)
            touch(Moved, from + by * i / steps);
    }

    static std::string_view lookOf(const Control* control) {
        // A look without a picture of its own may have no face, hence the null test. Gives an
        // empty name if no face is visible.
        for (const Look look : {Look::Normal, Look::Pressed, Look::Disabled})
            if (control->face(look) && control->face(look)->isVisible())
                return control->face(look)->shownPicture();
        return {};
    }

    TestPackage package;
    // Empty until a view has scrolled for the first time.
    std::optional<bool> lastScrollWasDrag;
};

TEST_F(Widgets, AButtonReportsEachStageOfAPress) {
    auto* button = addButton(scene, {100, 100});
    touch(Began, {100, 100});
    EXPECT_EQ(lookOf(button), "down.png");
    // 50 points from the centre is off the button, 10 points is on it again.
    touch(Moved, {150, 100});
    EXPECT_EQ(lookOf(button), "up.png");
    touch(Moved, {110, 100});
    touch(Ended, {110, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("down", "drag out", "drag in", "up in"));

    touch(Began, {100, 100});
    // A cancelled touch counts as lifted outside, although the finger is still over the button.
    touch(Cancelled, {100, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("down", "up out"));
    EXPECT_EQ(lookOf(button), "up.png");
}

TEST_F(Widgets, AButtonThatDisablesItselfKeepsThatLookAndReportsNoMore) {
    auto* button = addButton(scene, {100, 100});
    // Joins the handler from addButton and does not replace it, so "down" is still heard. Disabled
    // in mid-press, the button then reports no "up in".
    button->on(ControlEvent::TouchDown, {button, [button] { button->setEnabled(false); }});
    tap({100, 100});
    EXPECT_THAT(events, ElementsAre("down"));
    EXPECT_EQ(lookOf(button), "off.png");
}

TEST_F(Widgets, ControlsOutOfSightOrDisabledTakeNoTouch) {
    const std::function<void(Control*)> ways[] = {
        [](Control* control) { control->setVisible(false); },
        [](Control* control) { control->setEnabled(false); },
        [](Control* control) { control->setScale(0); },
        [](Control* control) { control->parent()->setVisible(false); },
        [](Control* control) {
            // Goes up from the control over the menu and the content to the view. At 90 high, its
            // top edge lies below the taps at height 100.
            control->parent()->parent()->parent()->setSize({320, 90});
        }, // Clipped away.
    };
    for (const auto& takeAway : ways) {
        auto* item = MenuItem::create("up.png", "", tapped("item"));
        item->setPosition({200, 100});
        auto* menu = addView()->content()->addChild(Menu::create(item));
        auto* button = addButton(menu, {100, 100});
        tap({100, 100});
        tap({200, 100});
        // Shows first that both controls can be reached, or the silence below would prove nothing.
        EXPECT_THAT(takeEvents(), ElementsAre("down", "up in", "item"));

        takeAway(item);
        takeAway(button);
        tap({100, 100});
        tap({200, 100});
        EXPECT_THAT(takeEvents(), IsEmpty());
        // Takes the whole view away, so that the next way starts with fresh controls.
        scene->removeAllChildren();
    }
}

TEST_F(Widgets, AMenuTapsTheItemWhereTheFingerLiftsAndSwallowsTheTouch) {
    auto* left = MenuItem::create("up.png", "down.png", tapped("left"));
    auto* right = MenuItem::create("up.png", "down.png", tapped("right"));
    auto* menu = scene->addChild(Menu::create({left, right}));
    menu->setPosition({100, 100});
    // Two items of 40 with a gap of 10 take up 90 points, which puts their centres 25 to either
    // side of 100: at 75 and 125.
    menu->alignHorizontally(10);
    EXPECT_EQ(left->worldPosition(), Point(75, 100));
    // Lies under the left item and would note "down" if the menu let the touch through.
    addButton(scene, {75, 100});

    drag({75, 100}, {50, 0}, 5);
    EXPECT_EQ(lookOf(left), "up.png");
    EXPECT_EQ(lookOf(right), "down.png");
    touch(Ended, {125, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("right"));

    touch(Began, {75, 100});
    // Disabling the menu drops the press for good: enabling it again before the finger lifts does
    // not bring the tap back.
    menu->setEnabled(false);
    menu->setEnabled(true);
    touch(Ended, {75, 100});
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(lookOf(left), "up.png");
}

TEST_F(Widgets, AFadedMenuFadesItsPicturesEvenNewOnesButNotWhatTheyCarry) {
    auto* item = MenuItem::create("up.png", "", {});
    auto* badge = item->addChild(Sprite::create("off.png"));
    // The fade comes before the new picture, so the item has to hand its opacity on to a picture
    // it gets later. The badge, a child and no picture of the item, stays at 255.
    Menu::create(item)->setOpacity(100);
    item->setPicture(Look::Normal, "down.png");
    EXPECT_EQ(item->face(Look::Normal)->opacity(), 100);
    EXPECT_EQ(badge->opacity(), 255);
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsEnds) {
    addButton(scene, {160, 300});
    auto* slider = scene->addChild(Slider::create({200, 20}, "up.png"));
    slider->setPosition({160, 100});
    std::vector<float> values;
    slider->onChange({slider, [&](float value) { values.push_back(value); }});
    // Set by code, a value is not reported: 0.9 is missing from the list below.
    slider->setValue(0.9f);
    // The slider runs from x 60 to 260. The finger is at 160, 210, 260 and 310, which gives 0.5,
    // 0.75, 1 and again 1; the last is no change and is not reported. Height 115 is above the bar,
    // whose top is at 110, yet the touch takes hold.
    drag({160, 115}, {150, 0}, 3);
    touch(Ended, {310, 115});
    EXPECT_THAT(values, ElementsAre(testing::FloatEq(0.5f), testing::FloatEq(0.75f), 1));

    // A touch that begins off the slider goes to what lies elsewhere.
    tap({160, 300});
    EXPECT_THAT(takeEvents(), ElementsAre("down", "up in"));
}

TEST_F(Widgets, AFlungViewCoastsAndAHeldOneDoesNot) {
    auto* view = addView();
    drag({100, 300}, {0, -80}, 10); // Above the view.
    touch(Ended, {100, 220});
    wait(1);
    EXPECT_EQ(view->offset(), 0);

    drag({100, 180}, {0, -100}, 10);
    EXPECT_NEAR(view->offset(), -100, 0.01f);
    EXPECT_EQ(lastScrollWasDrag, true);
    // Holding still for half a second uses up the speed of the drag, so lifting the finger starts
    // no coasting.
    wait(0.5f);
    touch(Ended, {100, 80});
    EXPECT_EQ(lastScrollWasDrag, false);
    wait(1);
    EXPECT_NEAR(view->offset(), -100, 0.01f);

    // The drag itself goes from -100 to -200; whatever lies beyond that is coasting.
    drag({100, 180}, {0, -100}, 10);
    touch(Ended, {100, 80});
    wait(3);
    const float resting = view->offset();
    EXPECT_LT(resting, -300);
    wait(1);
    EXPECT_EQ(view->offset(), resting);
}

TEST_F(Widgets, AViewSpringsBackFromBeyondItsEnds) {
    auto* view = addView();
    // Pulls past the end at 0, where the content follows the finger for only 40 of its 100 points.
    drag({100, 50}, {0, 100}, 10);
    EXPECT_NEAR(view->offset(), 40, 0.01f);
    touch(Cancelled, {100, 150});
    EXPECT_EQ(lastScrollWasDrag, false);
    wait(1);
    EXPECT_EQ(view->offset(), 0);

    view->scrollTo(-600);
    // Drags from -600 to -780, and the coasting then carries the view over the end at -800, to
    // which it must return.
    drag({100, 190}, {0, -180}, 4);
    touch(Ended, {100, 10});
    wait(2);
    EXPECT_EQ(view->offset(), -800);

    view->setBounces(false);
    drag({100, 190}, {0, -100}, 4);
    EXPECT_EQ(view->offset(), -800);
}

TEST_F(Widgets, ATimedScrollStopsAtTheEndAndShortContentHangsFromTheTop) {
    auto* view = addView();
    // The target is cut to -800 and reached within the second, not run towards at the speed that
    // -5000 would need.
    view->scrollTo(-5000, 1);
    wait(0.5f);
    EXPECT_THAT(view->offset(), testing::AllOf(testing::Lt(0), testing::Gt(-800)));
    wait(0.6f);
    EXPECT_EQ(view->offset(), -800);
    // Content lower than the view has one offset, 200 - 150 = 50, which puts its top at the view's
    // top.
    view->setContentSize({320, 150});
    EXPECT_EQ(view->offset(), 50);
}

TEST_F(Widgets, ScrollingCancelsThePressUnderItButAWobbleDoesNot) {
    auto* view = addView<WidgetScrollView>();
    auto* shelf = view->content()->addChild(WidgetImage::create("off.png"));
    shelf->setPosition({100, 100});
    auto* button = shelf->addChild(WidgetButton::create("up.png"));
    button->setPosition({60, 0}); // From the shelf's middle.
    std::vector<WidgetEvent> heard;
    button->onTouch({button, [&](Node*, WidgetEvent event) { heard.push_back(event); }});
    addButton(scene, {160, 100}); // Behind the view, which swallows.

    using enum WidgetEvent;
    // The enumerators brought in above hide the touch phases of the same names, so the phases are
    // written out in full here. Returns what was heard and empties the list for the next press.
    const auto pressAndMove = [&](float by) {
        touch(TouchPhase::Began, {160, 100});
        touch(TouchPhase::Moved, {160, 100 + by});
        touch(TouchPhase::Ended, {160, 100 + by});
        return std::exchange(heard, {});
    };
    EXPECT_THAT(pressAndMove(-4), ElementsAre(Began, Moved, Ended));
    // The button still hears the move that turns the press into a scroll, and then the cancel in
    // place of the end.
    EXPECT_THAT(pressAndMove(-10), ElementsAre(Began, Moved, Cancelled));
    EXPECT_LT(view->offset(), 0);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Widgets, ATableFillsFromTheTopAndKeepsItsRowsAndPlaceOverAReload) {
    struct Rows : TableViewDataSource {
        int numberOfRows(TableView*) override { return 5; }
        Size sizeOfRow(TableView*) override { return {320, 70}; }
        // Hands back the row it is given, so built grows only when the table has no earlier row to
        // offer.
        Node* rowAtIndex(TableView*, int, Node* previous) override {
            return previous ? previous : built.emplace_back(Node::create());
        }
        std::vector<Node*> built;
    } rows;
    auto* table = scene->addChild(TableView::create(&rows, {320, 200}));
    // The first row's lower edge is one row below the view's top: 200 - 70 = 130.
    EXPECT_EQ(rows.built[0]->worldPosition(), Point(0, 130));
    table->scrollTo(-100);
    table->reloadData();
    EXPECT_EQ(rows.built.size(), 5u);
    // The content is 5 * 70 = 350 high, so the second row starts at 210 in it; at offset -100 that
    // is 110, as before the reload.
    EXPECT_EQ(rows.built[1]->worldPosition(), Point(0, 110));
}

TEST_F(Widgets, ADialogKeepsTouchesAndKeysUntilItIsAnswered) {
    // Even with this priority the button gets no touch while a dialog is up.
    addButton(scene, {20, 20})->setTouchPriority(-999999);
    const auto answered = Callback<bool>::unowned([&](bool yes) { events.push_back(yes ? "yes" : "no"); });
    const Dialog* question = Dialog::ask("Leave?", "The pets will miss you.", answered);
    Dialog::showMessage("", "On top", note("closed"));
    wait(1);
    // The last child of the dialog's first child is the button for yes, so this depends on the
    // order in which a dialog adds its parts.
    const auto* tick = static_cast<const Control*>(question->children().front()->children().back().get());

    tap({20, 20});
    // Back reaches the topmost dialog alone: the message closes and the question under it stays.
    director().post(Key::Back);
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("closed"));
    touch(Began, tick->worldPosition());
    EXPECT_FALSE(tick->face(Look::Normal)->isVisible()) << "a pressed button looks pressed";
    ASSERT_TRUE(tick->face(Look::Pressed));
    EXPECT_TRUE(tick->face(Look::Pressed)->isVisible());
    touch(Ended, tick->worldPosition());
    tap({20, 20});
    EXPECT_THAT(takeEvents(), ElementsAre("yes", "down", "up in"));

    Dialog::ask("Leave?", "", answered);
    // For a question, Back is the answer no.
    director().post(Key::Back);
    step();
    EXPECT_THAT(events, ElementsAre("no"));
}

} // namespace
} // namespace engine
