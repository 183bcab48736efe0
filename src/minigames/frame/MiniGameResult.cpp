/*
 * Shows the outcome of a finished game and settles it when the player leaves. Whether the service
 * holds a prize record decides both the panel that is built and what quitting does: with a prize
 * the record is told the outcome, without one the money is paid. Nothing is paid when the page
 * opens; the amount waits in the page until Quit.
 */
#include "minigames/frame/MiniGameResult.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "minigames/frame/MiniGameData.h"
#include "minigames/frame/MiniGameService.h"

#include <limits>

using namespace engine;
using namespace MiniGame;

namespace {

constexpr int kFramesUntilLive = 32;

MiniGameService& service() {
    return *MiniGameService::getInstance();
}

// Adds in 64 bits and caps the sum, so a full total stays full instead of wrapping round:
// 2147483000 + 1000 is stored as 2147483647.
void addTo(const Saved<int>& total, int amount) {
    total.set(static_cast<int>(
        std::min<std::int64_t>(std::int64_t{total.get()} + amount, std::numeric_limits<int>::max())));
}

} // namespace

Node* MiniGameResult::scene(int score, int money, int best) {
    // Target mode pays no money and leaves the game's play count as it is, so the page gets 0.
    if (service().propInfo) {
        auto* page = make<MiniGameResult>(score, 0);
        page->initTargerResultLayer();
        return page;
    }
    const auto record = MiniGameData::getInstance()->getMiniGameByID(service().getGlobleGameId());
    addTo(record.playCount(), 1);
    // What claimBonus returns, not the `money` passed in, is shown on the panel and paid by
    // upLoadData.
    auto* page = make<MiniGameResult>(score, record.claimBonus(score, money));
    page->initResultLayer(best);
    return page;
}

MiniGameResult::MiniGameResult(int score, int money)
    : curtain_(addCurtain(this)), score_(score), money_(money) {
    showBanner(false);
    // Until this runs, takePress turns every press down.
    scheduleOnce("live", kFramesUntilLive * kStepSeconds, {this, [this] { live_ = true; }});
}

void MiniGameResult::initResultLayer(int best) {
    auto* panel = addPanel(curtain_, "gfbar.png");
    addUiSprite(panel, "sc.png", fraction(0.5, 0.82));
    // A negative score is shown as 0; isSuccess still compares the real one.
    addNumber(panel, "time_", std::max(score_, 0), fraction(0.5, 0.72));
    addUiSprite(panel, "hs.png", fraction(0.5, 0.65));
    addNumber(panel, "time_", best, fraction(0.5, 0.55));
    addUiSprite(panel, "gem2.png", fraction(0.4, 0.44));
    addNumber(panel, "hs_", money_, fraction(0.48, 0.39), Align::Left);

    // Shrinking the menu about the middle of the design size lifts the button onto the panel.
    auto* menu =
        addUiButton(panel, "quit1.png", "quit2.png", fraction(0.5, -0.1), {this, &MiniGameResult::Quit})
            ->parent();
    menu->setSize(kMiniGameSizeDevice);
    menu->setScale(0.7f);
}

void MiniGameResult::initTargerResultLayer() {
    auto* panel = addPanel(curtain_, "resultBar.png");
    addUiSprite(panel, isSuccess() ? "success.png" : "failed.png", fraction(0.5, 0.85));
    addUiSprite(panel, "score.png", fraction(0.5, 0.75));
    addNumber(panel, "time_", std::max(score_, 0), fraction(0.5, 0.6));
    addUiSprite(panel, "targetscore.png", fraction(0.5, 0.52));
    addNumber(panel, "time_", service().getTargetScore(), fraction(0.5, 0.38));
    if (isSuccess()) {
        addUiButton(panel, "rdone1.png", "rdone2.png", fraction(0.5, 0.2), {this, &MiniGameResult::Quit});
    } else {
        addUiButton(panel, "quit1.png", "quit2.png", fraction(0.3, 0.15), {this, &MiniGameResult::Quit})
            ->setScale(0.7f);
        addUiButton(panel, "re1.png", "re2.png", fraction(0.7, 0.15), {this, &MiniGameResult::Restart})
            ->setScale(0.7f);
    }
}

void MiniGameResult::initGameOver() {
    auto* words = addUiSprite(curtain_, "gameOver.png", kCenter);
    words->setScale(0.3f);
    words->run(sequence(scaleTo(1, 1.2f), fadeOut(0.5f)));
    // The curtain starts clear and darkens only here, while the words grow for a second and then
    // fade for half a second.
    curtain_->setOpacity(0);
    curtain_->run(fadeTo(0.5f, kCurtainOpacity));
}

bool MiniGameResult::isSuccess() const {
    // Reaching the target exactly is enough: 50 points against a target of 50 succeed.
    return score_ >= service().getTargetScore();
}

bool MiniGameResult::takePress() {
    if (live_)
        playButtonSound();
    // Reading and clearing in one step lets a single press through, shared by Quit and Restart.
    return std::exchange(live_, false);
}

void MiniGameResult::Quit() {
    if (!takePress())
        return;
    if (MiniGamePropInfo* prize = service().propInfo) {
        // The prize hears the outcome before the scenes above the root are popped.
        prize->TargerEnvenCallback(isSuccess());
        director().popToRootScene();
    } else {
        upLoadData();
        director().popScene();
    }
}

void MiniGameResult::Restart() {
    // The prize record stays in the service, so the next round is played for the same target.
    if (takePress())
        startCurrentGame();
}

void MiniGameResult::upLoadData() {
    // Leaves the amount for the selection page to count up; the total itself is raised at once
    // below.
    service().setGetCoin(money_);
    addTo(MiniGameData::getInstance()->money(), money_);
}
