// The title bar of the play scenes. Beside the counters it has a next and a skip button that take turns in
// the top-right corner, a more-games button and the mini-game button. The scene wires the first three.
#pragma once

#include "clinic/bars/BalanceBar.h"
#include "clinic/bars/DailyTaskButton.h"

class TitleBar : public BalanceBar {
public:
    /// It is as large as the window, and starts with the skip button.
    static TitleBar* create(bool keepAdGap) { return engine::make<TitleBar>(keepAdGap); }
    explicit TitleBar(bool keepAdGap);

    engine::ControlButton* getSkipButton() const { return skipButton_; }
    engine::ControlButton* getMoreGamesButton() const { return moreGamesButton_; }
    DailyTaskButton* getDailyTaskButton() const { return dailyTaskButton_; }
    /// The coin counter's icon.
    engine::Sprite* getBarCoinBg() const { return coinIcon(); }

    /// Bounces the next button in. If it has to take the skip button's place, its arrow follows.
    void showRightButtonAnimated();
    void showSkipButtonAnimated();
    void showTip() { getJiantouTipSp()->setVisible(true); }

    void playMiniGame() override;

private:
    void bringIn(engine::Node* coming, engine::Node* leaving);

    engine::ControlButton* skipButton_;
    engine::ControlButton* moreGamesButton_;
    DailyTaskButton* dailyTaskButton_;
};
