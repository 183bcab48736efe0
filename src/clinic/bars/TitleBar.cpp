/*
 * Extends the balance bar with corner, more-games and mini-game buttons, and swaps the two corner
 * buttons. Both swap methods go through bringIn, which shrinks the visible button away before the
 * other bounces in, under one action tag so that a new swap replaces one in progress.
 */
#include "clinic/bars/TitleBar.h"

#include "engine/action/Actions.h"
#include "state/GameService.h"

using namespace engine;

namespace {

constexpr float kShrinkSeconds = 0.3f;
constexpr int kSwapTag = 1;

} // namespace

TitleBar::TitleBar(bool keepAdGap)
    : BalanceBar(keepAdGap, {.diamondsAcross = 0.18f, .coinsAcross = 0.62f, .tipDrop = 1.1f, .tipBob = 0.6f}),
      skipButton_(addCornerButton({"new/ui/ui_skip_1.png", "new/ui/ui_skip_2.png"}, 1, 0.75f)),
      moreGamesButton_(addButton(this, {"new/ui/ui_btnn_1.png", "new/ui/ui_btnn_2.png"}, fraction(1, 0.7), {},
                                 {.priority = priority::kBar, .anchor = anchor::right})),
      dailyTaskButton_(addAt(this, DailyTaskButton::create(), fraction(1, 0.45), 3)) {
    // The skip button has the corner first, so the next button starts hidden.
    getRightButton()->setVisible(false);
    dailyTaskButton_->setAnchor(anchor::topRight);
    dailyTaskButton_->onTap({this, &TitleBar::playMiniGame});
    dailyTaskButton_->startAnimation();
}

void TitleBar::showRightButtonAnimated() {
    // On a timer of its own, so that asking again during the bounce does not lose the arrow.
    if (skipButton_->isVisible())
        scheduleOnce("showTip", kShrinkSeconds + kBounceSeconds, {this, &TitleBar::showTip});
    bringIn(getRightButton(), skipButton_);
}

void TitleBar::showSkipButtonAnimated() {
    bringIn(skipButton_, getRightButton());
}

void TitleBar::bringIn(Node* coming, Node* leaving) {
    // Either button may still be in the middle of an earlier swap.
    for (Node* button : {coming, leaving})
        button->stopAction(kSwapTag);
    // A shrink that was stopped never reaches its last step, which gives touch back, so it is
    // given back here.
    coming->setTouchEnabled(true);
    if (!leaving->isVisible()) {
        leaving->setTouchEnabled(true);
        return coming->run(bounceIn(coming), kSwapTag);
    }
    // The second tap of a double tap must not press the button again while it shrinks.
    leaving->setTouchEnabled(false);
    // Touch returns only once the button is hidden, ready for its next turn.
    leaving->run(sequence(scaleTo(kShrinkSeconds, 0), hide(),
                          call(leaving, [leaving] { leaving->setTouchEnabled(true); })),
                 kSwapTag);
    // Waits out the 0.3 seconds of the shrink, so that the corner is free when this button bounces
    // in.
    coming->run(sequence(delay(kShrinkSeconds), bounceIn(coming)), kSwapTag);
}

void TitleBar::playMiniGame() {
    GameService::instance()->setWillShowMoPub(true);
    BalanceBar::playMiniGame();
}
