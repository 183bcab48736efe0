/*
 * Checks how pop-ups block, pass on and report touches while they open, rest, hide and close. The
 * fixture puts one button in the scene and one in the pop-up's content, and both note a word when
 * pressed, so the list of events tells which touches got through.
 */
#include "engine/Stage.h"
#include "toolkit/Build.h"
#include "toolkit/WQPopLayer.h"
#include "toolkit/ZXPopLayer.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace PintraDraw;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Point kUnder{40, 40};
constexpr Point kInside{160, 240};

class PopLayers : public Stage {
protected:
    PopLayers() {
        addMenuButton(scene, {}, kUnder, noting("under"))->setSize({40, 40});
        addButton(content, {}, kInside, noting("inside"), {.priority = priority::kPopUp})->setSize({80, 80});
    }
    Callback<Node*> noting(std::string word) { return Callback<Node*>::unowned(note(std::move(word))); }

    Ref<Layer> content = Layer::create();
};

TEST_F(PopLayers, APopUpBlocksTheSceneButNotItsOwnButtons) {
    auto* popUp = openPopUp(scene, content);
    wait(0.5f);
    tap(kUnder);
    tap(kInside);
    EXPECT_THAT(events, ElementsAre("inside"));
    EXPECT_EQ(popUp->getMaskLayer()->opacity(), 90);
}

TEST_F(PopLayers, AClosingPopUpSwallowsTouchesAndTakesNoPresses) {
    // A weak reference does not keep the pop-up alive, so it turns false once the pop-up is gone.
    const Weak popUp = openPopUp(scene, content);
    wait(0.5f);
    // The press begins before the closing and ends after it, and must not count.
    touch(TouchPhase::Began, kInside, 1);
    popUp->close();
    touch(TouchPhase::Ended, kInside, 1);
    tap(kInside);
    tap(kUnder);
    EXPECT_THAT(events, IsEmpty());

    // The second close comes 0.2 into the first. Had it started the closing anew, the pop-up would
    // still be there at 0.35.
    wait(0.2f);
    popUp->close();
    wait(0.15f);
    EXPECT_FALSE(popUp) << "closing it again does not make it stay longer";
    tap(kUnder);
    EXPECT_THAT(events, ElementsAre("under"));
}

TEST_F(PopLayers, AHiddenPopUpWorksWhenItIsShownAgain) {
    const Weak popUp = openPopUp<ZXFadePopLayer>(scene, content);
    popUp->hide(true, false);
    wait(1);
    // This tap leaves no event, so a hidden pop-up goes on blocking the scene.
    tap(kUnder);
    popUp->show(false);
    tap(kInside);
    EXPECT_THAT(events, ElementsAre("inside"));

    popUp->hide(false, false);
    EXPECT_EQ(content->opacity(), 0) << "hidden at once";
    popUp->show(false);
    popUp->close();
    wait(0.5f);
    EXPECT_FALSE(popUp) << "closed after it was shown again";
}

TEST_F(PopLayers, ADropDownRestsInTheMiddleAndReportsItsHiding) {
    auto* menu = openPopUp<ZXDropDownPopLayer>(scene, content);
    menu->setWillHideTarget(Callback<ZXPopLayer*>::unowned(note("will")),
                            Callback<ZXPopLayer*>::unowned(note("did")));
    // The content starts a whole screen height up and drops into place, where the tap finds its
    // button.
    EXPECT_EQ(content->y(), 480);
    wait(0.5f);
    tap(kInside);
    menu->close();
    // The first callback runs within close(), the second only after the content has left.
    EXPECT_THAT(takeEvents(), ElementsAre("inside", "will"));
    wait(0.5f);
    EXPECT_THAT(events, ElementsAre("did"));
}

TEST_F(PopLayers, AModalLayerBlocksWhileItIsVisible) {
    auto* holder = scene->addChild(Node::create());
    auto* modal = holder->addChild(WQUI::WQPopLayer::createBlocking());
    // Hiding the parent is enough: the modal layer then neither blocks nor notes the touch.
    holder->setVisible(false);
    tap(kUnder);
    EXPECT_THAT(takeEvents(), ElementsAre("under"));
    EXPECT_FALSE(modal->isTouched());

    holder->setVisible(true);
    tap(kUnder);
    EXPECT_TRUE(modal->isTouched());

    const Weak background = scene->addChild(Sprite::create());
    modal->setBackgroundSprite(background);
    modal->setOnExitSelector(noting("gone"));
    modal->setIsSelfDismiss(true);
    // The tap that dismisses the layer is used up by it, so the button below stays silent. The
    // background sprite goes with the layer.
    tap(kUnder);
    EXPECT_THAT(events, ElementsAre("gone"));
    EXPECT_FALSE(background);
}

} // namespace
