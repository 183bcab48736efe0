// The title bar of the maps and the hall: the counters between a back and a next button, which the scene
// wires.
#pragma once

#include "clinic/bars/BalanceBar.h"

class TitleBarLayer : public BalanceBar {
public:
    /// Posted after every refresh of the counters.
    static constexpr std::string_view kRefreshedNotice = "tips";

    /// It is as large as the window.
    static TitleBarLayer* create(bool keepAdGap) { return engine::make<TitleBarLayer>(keepAdGap); }
    explicit TitleBarLayer(bool keepAdGap);

    /// The back button.
    engine::ControlButton* getLeftButton() const { return leftButton_; }
    /// The coin counter's icon.
    engine::Sprite* getCoinsIcoSp() const { return coinIcon(); }

    void showLeftButtonAnimated() { leftButton_->run(bounceIn(leftButton_)); }
    void showRightButtonAnimated() { getRightButton()->run(bounceIn(getRightButton())); }

protected:
    void reloadCoinsSchedule() override;
    engine::Node* warningParent() override { return parent() ? parent() : this; }

private:
    engine::ControlButton* leftButton_;
};
