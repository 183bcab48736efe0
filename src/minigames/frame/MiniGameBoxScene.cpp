/*
 * Runs the pick of a box from curtain to result. The constructor builds the bar with a hidden done
 * button and calls InitBox, which lays out the boxes and draws the winning tag in advance. OpenBox
 * compares the tags, plays the opening and ends in showOutcome, which saves a prize; DoneProcess
 * then leaves. won_ carries the result from the pick to the exit.
 */
#include "minigames/frame/MiniGameBoxScene.h"

#include "engine/action/Actions.h"
#include "minigames/frame/Draws.h"
#include "minigames/frame/MiniGameService.h"

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto ui = MiniGameUtil::getUICommonPath;
constexpr int kFirstBoxTag = 10;
/// Across the bar, for one, two and three boxes.
constexpr double kBoxPlaces[][3] = {{0.5}, {0.3, 0.7}, {0.25, 0.5, 0.75}};

} // namespace

Scene* MiniGameBoxScene::scene(int boxes) {
    return Scene::create(make<MiniGameBoxScene>(boxes));
}

MiniGameBoxScene::MiniGameBoxScene(int boxes) {
    showBanner(false);
    auto* curtain = addCurtain(this);
    curtain->run(fadeTo(0.3f, kCurtainOpacity));
    bar_ = addPanel(curtain, "boxBar.png");
    addUiSprite(bar_, "choose.png", fraction(0.5, 0.84));
    doneMenu_ = bar_->addChild(Menu::create(
        MenuItem::create(ui("done1.png"), ui("done2.png"), {this, &MiniGameBoxScene::DoneProcess})));
    doneMenu_->children()[0]->setPosition(bar_->size().at(0.5, 0.18));
    doneMenu_->setVisible(false);
    doneMenu_->setTouchEnabled(false);
    // Clamped because kBoxPlaces has rows for one to three boxes and InitBox indexes it with boxes
    // - 1.
    InitBox(std::clamp(boxes, 1, 3));
}

void MiniGameBoxScene::InitBox(int boxes) {
    auto* menu = bar_->addChild(Menu::create());
    for (int i = 0; i < boxes; ++i) {
        auto* box = MenuItem::create(ui("xz1.png"), {}, {this, &MiniGameBoxScene::OpenBox});
        addAt(menu, box, bar_->size().at(kBoxPlaces[boxes - 1][i], 0.3))->setScale(0.5f);
        box->setTag(kFirstBoxTag + i);
    }
    // Two boxes have the tags 10 and 11, and one of these is drawn. A single box always wins.
    winningTag_ = createRandomInt(kFirstBoxTag, kFirstBoxTag + boxes - 1);
}

void MiniGameBoxScene::OpenBox(Node* chosen) {
    won_ = chosen->tag() == winningTag_;
    auto* box = addUiSprite(bar_, "xz1.png", chosen->position());
    box->setScale(0.5f);
    // Takes the whole menu away, so no second box can be picked. The chosen box goes with it,
    // which is why its tag and position are read first and a copy plays the animation.
    chosen->parent()->removeFromParent();

    std::vector frames{ui("xz1.png"), ui("xz2.png"), ui("xz3.png"), ui("xz4.png"), ui("xz5.png")};
    // A losing box stops after the third picture, at 0.3 seconds; the delay of 0.5 beside the
    // animation makes both outcomes take equally long.
    frames.resize(won_ ? 5 : 3);
    box->run(sequence(together(moveTo(0.5f, {bar_->x(), kHeight * 0.35}), scaleTo(0.5f, 0.85f)),
                      together(animate(frames, 0.1f), delay(0.5f)),
                      call(this, &MiniGameBoxScene::showOutcome), fadeOut(1)));
}

void MiniGameBoxScene::showOutcome() {
    doneMenu_->setVisible(true);
    // The button takes touches only after its two seconds of fading in, so the outcome can't be
    // dismissed at once.
    doneMenu_->run(sequence(fadeIn(2), call(this, [this] { doneMenu_->setTouchEnabled(true); })));
    addUiSprite(bar_, won_ ? "congrat.png" : "sorry.png", fraction(0.5, 0.72), 1)->run(fadeIn(2));

    const MiniGamePropInfo* record = MiniGameService::getInstance()->propInfo;
    if (!won_ || !record)
        return;
    auto* prize = addSprite(bar_, record->picName, kMiddle, 2);
    prize->setScale(0.05f);
    prize->run(together(fadeIn(2), scaleTo(2, 1)));
    MiniGameService::setBoolForKey(record->keyName, true);
}

void MiniGameBoxScene::DoneProcess() {
    director().popScene();
    // Winning also leaves the scene below this one; after a loss the player returns to it.
    if (won_)
        director().popScene();
}
