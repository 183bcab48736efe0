/*
 * Lays out one page of options and remembers the one that is picked. menuCallback() stores the tag
 * of the tapped item in choice_, moves the check mark to it and shows the next button, which is
 * hidden until then and calls goOn().
 */
#include "clinic/older/ChoiceScene.h"

#include "bridge/ZQAD.h"
#include "clinic/bars/DailyTaskButton.h"
#include "clinic/popups/OpenMiniGames.h"
#include "engine/action/Actions.h"
#include "engine/io/Audio.h"
#include "toolkit/Build.h"
#include "toolkit/WQBgLayer.h"

#include <fmt/core.h>

using namespace engine;

ChoiceScene::ChoiceScene(const Page& page) : page_(page) {
    adBarLayer()->setVisible(false);
    addChild(WQBgLayer::layerWithFile(page.background));
    addOptions();

    nextItem_ = addMenuButton(this, {"ui_next_1.png", "ui_next_2.png"}, {}, {this, &ChoiceScene::goOn},
                              {.sound = kMainButtonSound, .z = 2});
    nextItem_->setVisible(false);

    auto* games = addChild(DailyTaskButton::create(), 99);
    games->onTap({this, [] { openMiniGames(); }});
    games->startAnimation();
    miniGameButton_ = games;
}

void ChoiceScene::addOptions() {
    auto* menu = addPinnedLayer(this, anchor::bottom, 1)->addChild(Menu::create());
    int number = 0;
    for (const auto& [word, offset] : page_.options) {
        auto* item = MenuItem::create(fmt::format("ui_{}_1.png", word), fmt::format("ui_{}_2.png", word),
                                      {this, &ChoiceScene::menuCallback});
        // The offset counts in sizes of the item from the middle of the screen: {-1, 0.5} puts an
        // item of 200 by 100 at 200 to the left and 50 up.
        item->setPosition(kSizeDevice.center() + item->size().at(offset.x, offset.y));
        // The tags start at 1 and follow the page's order, so the first option sets choice_ to 1.
        menu->addChild(item, 0, ++number);
    }
}

void ChoiceScene::onEnter() {
    WQIAPScene::onEnter();
    ZQAD::showAD(false, true, 0);
}

void ChoiceScene::menuCallback(Node* item) {
    audio().playEffect(kMainButtonSound);
    choice_ = item->tag();
    showCheck(item);
    nextItem_->setVisible(true);
}

void ChoiceScene::showCheck(Node* item) {
    // The mark is a child of the item tapped before, so it is removed there and made anew on this
    // one.
    if (check_)
        check_->removeFromParent();
    check_ = addSprite(item, "ui_xzg.png", fraction(page_.checkPlace.x, page_.checkPlace.y));
    check_->setScale(page_.checkScale);
    check_->setOpacity(0);
    check_->run(fadeIn(0.3f));
}
