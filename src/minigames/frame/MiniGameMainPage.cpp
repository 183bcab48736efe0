/*
 * Shows the balance and the grid of games, and plays the reward after a game. The scroll view asks
 * this page for its cells; a press goes to choose, which opens the game's reminder page. When the
 * page is entered with coins waiting in the service, onEnter puts a gem on the last game's cell,
 * flyIn sends it to the balance and countUp raises the number. stopCounting can end this at any
 * stage.
 */
#include "minigames/frame/MiniGameMainPage.h"

#include "engine/action/Actions.h"
#include "engine/effect/ParticleSystem.h"
#include "engine/io/Audio.h"
#include "engine/scene/PictureCache.h"
#include "minigames/frame/GameIcon.h"
#include "minigames/frame/MiniGameData.h"
#include "minigames/frame/MiniGameReminder.h"
#include "minigames/frame/MiniGameService.h"

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto ui = MiniGameUtil::getUICommonPath;

/// By game id, from 1.
constexpr int kTargets[] = {40, 50, 80, 5500, 10000, 1300, 70, 80};

MiniGameService& service() {
    return *MiniGameService::getInstance();
}
MiniGameData& catalogue() {
    return *MiniGameData::getInstance();
}

} // namespace

Scene* MiniGameMainPage::scene() {
    auto* scene = sceneWithBackground(ui("bg.png"));
    scene->addChild(make<MiniGameMainPage>(addPinnedLayer(scene, anchor::top, 4)), 1);
    return scene;
}

MiniGameMainPage::MiniGameMainPage(Node* top) : top_(top), shownBalance_(catalogue().money().get()) {
    audio().pauseMusic();
    auto* bar = addTopBar(top, "bar1.png", 5);
    auto* plate = addUiSprite(bar, "goldbar.png", kMiddle);
    balanceLabel_ = addNumber(plate, "score_", shownBalance_, fraction(0.3, 0.2), Align::Left);
    balanceLabel_->setScale(0.6f);
    // The bar's transform carries the point into the coordinates of top, where the gem will fly.
    // It lies 0.32 of the plate's width to the left of the plate's position.
    gemAim_ = bar->transform().apply(plate->position() - plate->size().at(0.32, 0));
    closeButton_ = addUiButton(bar, "guanbi1.png", "guanbi1.png", kMiddle, {this, &MiniGameMainPage::close});
    alignRight(closeButton_, bar);

    auto* garland = addSprite(top, ui("hua2.png"), {0, kHeight - bar->height()}, 10, anchor::topLeft);
    addUiSprite(garland, "mg_ui_zs_1.png", fraction(0.9, 0.5));
    // Runs after the constructor, by which time scene() has added the page to its scene.
    scheduleOnce("grid", 0, {this, [this, bar] {
                                 MiniGameScrollView::showPopupScrollViewWithDelegate(this, bar->height());
                             }});
}

int MiniGameMainPage::numberOfCellInScrollView(MiniGameScrollView*) {
    return static_cast<int>(catalogue().getGameSortList().size());
}

MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index) {
    auto* cell = MenuItem::create(ui("gbar1.png"), ui("gbar2.png"), {this, &MiniGameMainPage::choose});
    // The tag carries the game id, which choose and onEnter read back.
    cell->setTag(catalogue().getGameSortList()[index]);
    createIcon(cell, cell->tag(), false);
    // Held weakly, so a cell that is gone reads as null, which onEnter checks for.
    cells_.emplace_back(cell);
    return cell;
}

void MiniGameMainPage::choose(Node* cell) {
    // A disabled close button means that the page is about to pop itself, so no other page may be
    // pushed now.
    if (!closeButton_->isEnabled())
        return;
    const int id = cell->tag();
    playButtonSound();
    // Cuts a running animation short, so the label already has the full balance when the player
    // returns.
    stopCounting();
    // Id 2 gets 50; an id beyond the eight entries, such as 11, gets 0.
    service().setTargetScore(id >= 1 && id <= std::ssize(kTargets) ? kTargets[id - 1] : 0);
    director().pushScene(MiniGameReminder::scene(id));
}

void MiniGameMainPage::close() {
    closeButton_->setEnabled(false);
    playButtonSound();
    // The music that the constructor paused resumes here, once the page has been popped.
    scheduleOnce("close", 0.6f, {this, [] {
                                     director().popScene();
                                     audio().resumeMusic();
                                 }});
}

void MiniGameMainPage::onEnter() {
    showBanner(false);
    for (Node* cell : cells_) {
        if (service().getGetCoin() != 0 && cell && cell->tag() == service().getGlobleGameId()) {
            gem_ = addUiSprite(cell, "gem1.png", kMiddle);
            // The return also ends the loop, so no second gem replaces the one that gem_ points
            // to.
            return scheduleOnce("fly", 0.3f, {this, &MiniGameMainPage::flyIn});
        }
    }
}

void MiniGameMainPage::flyIn() {
    // The position is read while the gem still hangs on its cell. The gem then moves to top_, in
    // whose coordinates both start and gemAim_ lie.
    const Point start = top_->toLocal(gem_->worldPosition()) - pictures().sizeOf(ui("gbar3.png")).at(0, 0.5);
    addAt(top_, gem_.get(), start, 30)->run(moveTo(0.5f, gemAim_));
    addAt(gem_, ParticleSystem::create(ui("gold.plist")), kMiddle, 200);
    // With 50 coins the step is 59 / 20 = 2, with 51 it is 3. Below 11 coins the division gives 0,
    // and without the lower bound the count would never advance; from 191 coins on the step stays
    // at 10.
    countStep_ = std::clamp((service().getGetCoin() + 9) / 20, 1, 10); // One more above 30, 50, 70 and so on.
    // Waits out the gem's half second of flight.
    schedule("count", 0.6f, {this, &MiniGameMainPage::countUp});
}

void MiniGameMainPage::countUp() {
    // Added in 64 bits, as an int could overflow near its largest value. A step that would reach
    // the balance isn't taken: stopCounting writes the exact amount, so the count never
    // overshoots.
    if (std::int64_t{shownBalance_} + countStep_ >= catalogue().money().get())
        return stopCounting();
    shownBalance_ += countStep_;
    balanceLabel_->setTextWithSpace(std::to_string(shownBalance_), 0, Align::Left);
    schedule("count", 0.05f, {this, &MiniGameMainPage::countUp});
}

void MiniGameMainPage::stopCounting() {
    shownBalance_ = catalogue().money().get();
    balanceLabel_->setTextWithSpace(std::to_string(shownBalance_), 0, Align::Left);
    // flyIn uses gem_ without a check, so its timer must not outlive the gem.
    unschedule("fly");
    unschedule("count");
    if (gem_)
        gem_->removeFromParent();
    // Marks the coins as shown; otherwise the next onEnter would start the gem again.
    service().setGetCoin(0);
}
