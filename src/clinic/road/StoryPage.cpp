/*
 * Sets up what the short screens share and leaves the choice of buttons and story to the derived
 * class. Both corner buttons meet in the timer named "goOn": the onward button starts it, and the
 * close button cancels it before going back.
 */
#include "clinic/road/StoryPage.h"

#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "engine/io/Audio.h"
#include "toolkit/Build.h"
#include "toolkit/WQBgLayer.h"

using namespace engine;

StoryPage::StoryPage() {
    ZQAD::showAD(false, true, 0);
    adBarLayer()->setVisible(false);
    addChild(WQBgLayer::layerWithFile("new/ui/ui_bgg.jpg"), -1);
}

void StoryPage::onEnter() {
    WQIAPScene::onEnter();
    ZQAD::showMCAdStickee(true, 2);
}

void StoryPage::playStory(std::string_view animation, Callback<> ended) {
    addAt(this, Rig::create("animation/moxel/Moxel.json", 0.5f), kMiddle)
        ->play(animation, Rig::Loop::Once, {.end = std::move(ended)});
}

Sprite* StoryPage::addPanel() {
    auto* panel = addSprite(this, "new/ui/ui_smjm_dt.png", fraction(0.5, 1), 1, anchor::top);
    panel->setScaleX(width() / panel->width());
    return panel;
}

// The item moves half its width inwards from either side: `across` 0 adds 0.5 of its width, and 1
// takes 0.5 away.
MenuItem* StoryPage::addCornerButton(std::string_view picture, float across) {
    auto* item = addMenuButton(this, {picture}, {}, {}, {.z = 3});
    item->setPosition(size().at(across, 1) + item->size().at(0.5 - across, -0.6));
    return item;
}

MenuItem* StoryPage::addOnwardButton(std::string_view picture, Callback<> goOn) {
    auto* item = addCornerButton(picture, 1);
    // Disabling the item at the first tap keeps a second one from starting the wait again.
    item->onTap({this, [this, item, goOn] {
                     item->setEnabled(false);
                     scheduleOnce("goOn", 0.6f, goOn);
                 }});
    return item;
}

MenuItem* StoryPage::addCloseButton(Callback<> goBack) {
    auto* item = addCornerButton("new/ui/ui_smjm_gb.png", 0);
    item->onTap({this, [this, goBack] {
                     audio().playEffect(kSubButtonSound);
                     // Without this, a tap on the onward button just before could still call
                     // `goOn` after the player has turned back.
                     unschedule("goOn");
                     goBack();
                 }});
    return item;
}

void StoryPage::loadCB(float seconds) {
    scheduleOnce("loadCB", seconds, {this, ZQSpread::loadChartBoost});
}
