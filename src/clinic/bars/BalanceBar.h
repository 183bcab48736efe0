// What the two title bars share: the next button with its arrow, the diamond and coin counters, and the
// pop-ups behind their plus buttons, with the exchange of diamonds for coins.
#pragma once

#include "clinic/bars/BalanceCounter.h"
#include "toolkit/FramedDialog.h"

class BalanceBar : public engine::Layer {
public:
    /// The next button.
    engine::ControlButton* getRightButton() const { return rightButton_; }
    /// The arrow that bobs under the next button. It is hidden at first.
    engine::Sprite* getJiantouTipSp() const { return tip_; }
    engine::ControlButton* getAddCoinButton() const { return coins_->plusButton(); }
    engine::ControlButton* getAddDiamondButton() const { return diamonds_->plusButton(); }

    /// Shows both balances 0.1 s from now, at once or by counting to them.
    void reloadCoins(bool animated = false);

    /// Opens the exchange pop-up.
    void buyCoinsCallback();
    /// Opens the get-diamonds pop-up.
    void buyDiamondCallback();
    /// Clicks, and closes the pop-up that the bar opened last if it is open.
    void buyPopLayerClose();
    /// Closes that pop-up without a sound.
    void closePopUp();
    /// Says that diamonds, or else coins, are short. OK leads to the pop-up that offers them.
    void showWarning(bool diamonds = true);
    /// Opens the mini games' selection page.
    virtual void playMiniGame();

protected:
    static constexpr float kBounceSeconds = 0.7f;

    struct Layout {
        float diamondsAcross, coinsAcross; ///< Fractions of the width.
        float tipDrop, tipBob;             ///< In heights of the arrow.
    };

    /// With `keepAdGap` the bar hangs under the banner.
    BalanceBar(bool keepAdGap, const Layout& layout);

    /// A button in the top-left corner (`across` 0) or the top-right (1), `drop` heights below the edge.
    engine::ControlButton* addCornerButton(ButtonPictures pictures, float across, float drop);
    /// Hides the button, and returns the action that bounces it back in.
    static engine::Action bounceIn(engine::Node* button);
    float adGap() const { return height() - top_; }
    engine::Sprite* coinIcon() const { return coins_->icon(); }

    virtual void reloadCoinsSchedule();
    virtual engine::Node* warningParent() { return this; }

    void onEnter() override;
    void onExit() override;

private:
    void addTip(const Layout& layout);
    template <class Dialog>
    Dialog* open(engine::Node* parent, int z);
    void buyCoinSucced(const engine::Node* offerButton);

    float top_; ///< Under the banner.
    engine::ControlButton* rightButton_;
    engine::Sprite* tip_ = nullptr;
    BalanceCounter* coins_;
    BalanceCounter* diamonds_;
    engine::Weak<FramedDialog> popUp_;
    bool animate_ = false;
};
