// One balance in a title bar: an icon, the number, and a plus button.
#pragma once

#include "engine/scene/Label.h"
#include "engine/widget/ControlButton.h"

class BalanceCounter : public engine::Sprite {
public:
    BalanceCounter(std::string_view icon, int balance, engine::Callback<engine::Node*> plusTapped);

    engine::Sprite* icon() const { return icon_; }
    engine::ControlButton* plusButton() const { return plusButton_; }

    /// Shows the balance at once, or counts up or down to it.
    void setBalance(int balance, bool animated);

private:
    void display(int number);

    engine::Sprite* icon_;
    engine::ControlButton* plusButton_;
    engine::Label* label_;
    int shown_ = 0;
};
